/*
 * Sets up the Qt application and its dialog and printer services, then starts the program under a
 * single-copy lock and runs the event loop.
 */
#include "app/Start.h"
#include "shared/BlokadaKopii.h"
#include "shared/modZmiene.h"
#include "shared/platforma/DrukarkaQt.h"
#include "shared/platforma/OknaQt.h"
#include "shared/platforma/Program.h"
#include "shared/platforma/RejestrOkien.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramel"));
    QApplication::setQuitOnLastWindowClosed(false); // the program ends only through its own end
    OknaQt okna;
    UstawOknaDialogowe(&okna);
    DrukarkaQt drukarka([] { return Zm().SciezkaDanych; }, DrukarkaQt::Cel::DomyslnaDrukarka);
    UstawDrukarke(&drukarka);
    BlokadaKopii blokada;
    // The lock object lives until main returns, so the copy lock is held for the whole run; a
    // refused or already ended start exits with 0.
    if (!UruchomTramel(blokada) || ProgramZakonczony()) return 0;
    const int wynik = app.exec();
    // Windows are freed after the loop ends, while the application object still exists.
    RejestrOkien::ZwolnijWszystkie();
    return wynik;
}
