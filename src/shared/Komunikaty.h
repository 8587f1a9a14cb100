#pragma once

#include <QString>
#include <optional>

// Message and input boxes as the windows ask for them. The program installs the Qt boxes at start;
// tests install a script that answers in order and fails on any box it did not expect.

enum class Ikona { Brak, Krytyczna, Wykrzyknik, Informacja, Pytanie };
enum class Przyciski { OK, OKAnuluj, TakNie, TakNieAnuluj };
enum class Odpowiedz { OK, Anuluj, Tak, Nie };

struct Komunikat {
    QString tresc{};
    Ikona ikona = Ikona::Brak;
    Przyciski przyciski = Przyciski::OK;
    QString tytul{}; // empty: the program's name
    int domyslny = 1; // which button is the default, counted from 1
};

struct Zapytanie {
    QString tresc{};
    QString tytul{}; // empty: the program's name
    QString domyslne{};
    bool haslo = false; // masked typing
};

class OknaDialogowe {
public:
    virtual ~OknaDialogowe() = default;
    virtual Odpowiedz pokaz(const Komunikat& k) = 0;
    // std::nullopt is Cancel; an empty text is an empty OK.
    virtual std::optional<QString> zapytaj(const Zapytanie& z) = 0;
};

inline const QString TytulProgramu = QStringLiteral("Tramel");

// Installs the process-wide boxes; returns the ones installed before (nullptr at first).
OknaDialogowe* UstawOknaDialogowe(OknaDialogowe* okna);

Odpowiedz MsgBox(const QString& tresc, Ikona ikona = Ikona::Brak, Przyciski przyciski = Przyciski::OK,
                 const QString& tytul = {}, int domyslny = 1);
// A box an operation has prepared for the window to show.
Odpowiedz MsgBox(const Komunikat& k);
std::optional<QString> InputBox(const QString& tresc, const QString& tytul = {}, const QString& domyslne = {},
                                bool haslo = false);
