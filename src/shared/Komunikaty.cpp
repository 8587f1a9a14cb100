#include "shared/Komunikaty.h"

#include <QtGlobal>

namespace {
OknaDialogowe* zainstalowane = nullptr;

OknaDialogowe& okna()
{
    if (!zainstalowane) qFatal("Tramel: no message boxes installed");
    return *zainstalowane;
}
} // namespace

OknaDialogowe* UstawOknaDialogowe(OknaDialogowe* okna)
{
    OknaDialogowe* poprzednie = zainstalowane;
    zainstalowane = okna;
    return poprzednie;
}

Odpowiedz MsgBox(const QString& tresc, Ikona ikona, Przyciski przyciski, const QString& tytul, int domyslny)
{
    return okna().pokaz({tresc, ikona, przyciski, tytul.isEmpty() ? TytulProgramu : tytul, domyslny});
}

Odpowiedz MsgBox(const Komunikat& k)
{
    return MsgBox(k.tresc, k.ikona, k.przyciski, k.tytul, k.domyslny);
}

std::optional<QString> InputBox(const QString& tresc, const QString& tytul, const QString& domyslne, bool haslo)
{
    return okna().zapytaj({tresc, tytul.isEmpty() ? TytulProgramu : tytul, domyslne, haslo});
}
