// The program's start as a user's next start makes it, without a screen, for the tests that start it over a
// data folder: the working directory is the data folder and nothing else is handed in. Every box is
// answered as a user pressing Enter would, and its text is printed to stdout, one block a box, each closed by
// a line "----", so that the test reads what the user was told.

#include "app/Start.h"
#include "shared/BlokadaKopii.h"
#include "shared/Komunikaty.h"
#include "shared/platforma/Program.h"
#include "shared/platforma/RejestrOkien.h"
#include "support/DrukarkaTestowa.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <cstdio>

namespace {
const char* const KoniecOkna = "----\n";

void wypisz(const QString& tresc) {
    const QByteArray b = tresc.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    if (!b.endsWith('\n')) std::fputc('\n', stdout);
    std::fputs(KoniecOkna, stdout);
    // A copy that is killed or hangs still leaves every box it showed.
    std::fflush(stdout);
}

class OknaUzytkownika : public OknaDialogowe {
  public:
    Odpowiedz pokaz(const Komunikat& k) override {
        wypisz(k.tresc);
        using enum Odpowiedz;
        static constexpr std::array<std::array<Odpowiedz, 3>, 4> przyciski{
            {{OK, OK, OK}, {OK, Anuluj, Anuluj}, {Tak, Nie, Nie}, {Tak, Nie, Anuluj}}};
        static constexpr std::array<int, 4> ile{1, 2, 2, 3};
        const auto p = size_t(k.przyciski);
        return przyciski[p][size_t(std::clamp(k.domyslny, 1, ile[p]) - 1)];
    }
    std::optional<QString> zapytaj(const Zapytanie& z) override {
        wypisz(z.tresc);
        return z.domyslne;
    }
};
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramel"));
    QApplication::setQuitOnLastWindowClosed(false);
    OknaUzytkownika okna;
    UstawOknaDialogowe(&okna);
    DrukarkaTestowa drukarka;
    // As src/main.cpp, up to its event loop: what the start leaves pending runs, then the program ends.
    BlokadaKopii blokada;
    if (UruchomTramel(blokada) && !ProgramZakonczony()) QCoreApplication::processEvents();
    RejestrOkien::ZwolnijWszystkie();
    UstawOknaDialogowe(nullptr);
    return 0;
}
