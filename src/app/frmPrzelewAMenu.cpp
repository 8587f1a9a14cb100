#include "app/frmPrzelewA.h"

#include "app/HasloDostepu.h"
#include "app/frmMojaFirma.h"
#include "app/frmPrzelewAWspolne.h"
#include "app/frmSplash.h"
#include "history/frmHistoria.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/Procedury.h"
#include "shared/TekstPliku.h"
#include "shared/Zegar.h"
#include "shared/platforma/Program.h"
#include "transfers/frmNumeracjaMM.h"
#include "transfers/frmPrzelewB.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

// The main window's menus.

namespace {
const QString TytulZmianyHasla = QStringLiteral("Zmiana Hasła dostepu !!");
}

// The menus that open the transfer and own-company windows end the program on a wrong password.
bool frmPrzelewA::TestHasla() {
    if (HasloPasuje(Zm().HasloWpisane, Zm().Haslo)) return true;
    KoniecProgramu();
    return false;
}

void frmPrzelewA::kotr_Click() {
    if (TestHasla()) RejestrOkien::Pokaz<frmPrzelewB>();
}

void frmPrzelewA::Moj_Click() {
    if (TestHasla()) RejestrOkien::Pokaz<frmMojaFirma>();
}

void frmPrzelewA::historia_Click() {
    RejestrOkien::Pokaz<frmHistoria>();
}
void frmPrzelewA::pomoc_Click() {
    RejestrOkien::Pokaz<frmSplash>();
}
void frmPrzelewA::mnuNumP_Click() {
    RejestrOkien::Pokaz<frmNumeracjaMM>();
}
void frmPrzelewA::Sciezka_Click() {
    pokazWyborFolderu(true);
}

void frmPrzelewA::Data_Click() {
    const auto odp = InputBox(QStringLiteral("Podaj zmienioną date w formacie rrrr-mm-dd"),
                              QStringLiteral("Zmiana daty systemowej !"));
    if (!odp || odp->isEmpty()) return;
    static const QRegularExpression wzor(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(\d{4}-\d{2}-\d{2})")));
    const QDate data = QDate::fromString(odp->trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!wzor.match(odp->trimmed()).hasMatch() || !data.isValid()) {
        MsgBox(QString::fromUtf8("Niepoprawna data - wpisz ją w formacie rrrr-mm-dd"), Ikona::Wykrzyknik);
        return;
    }
    if (!ZegarSystemowy().ustawDate(data)) {
        MsgBox(QString::fromUtf8("System nie pozwolił zmienić daty"), Ikona::Wykrzyknik);
        return;
    }
    pokazDate(ZegarSystemowy().dzis());
}

void frmPrzelewA::Czas_Click() {
    const auto odp = InputBox(QStringLiteral("Podaj zmieniony czas w formacie gg:ss"),
                              QStringLiteral("Zmiana czasu systemowego !"));
    if (!odp || odp->isEmpty()) return;
    static const QRegularExpression wzor(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(\d{1,2}:\d{2}(:\d{2})?)")));
    const QString tekst = odp->trimmed();
    QTime czas = QTime::fromString(tekst, QStringLiteral("H:mm:ss"));
    if (!czas.isValid()) czas = QTime::fromString(tekst, QStringLiteral("H:mm"));
    if (!wzor.match(tekst).hasMatch() || !czas.isValid()) {
        MsgBox(QString::fromUtf8("Niepoprawny czas - wpisz go w formacie gg:mm lub gg:mm:ss"),
               Ikona::Wykrzyknik);
        return;
    }
    if (!ZegarSystemowy().ustawCzas(czas)) {
        MsgBox(QString::fromUtf8("System nie pozwolił zmienić czasu"), Ikona::Wykrzyknik);
        return;
    }
    tmCzas_Timer();
}

// Password change: the current password first, then the new one twice; Cancel anywhere changes nothing,
// and an empty new password (confirmed) removes the password.
void frmPrzelewA::Haslo_Click() {
    StanWspolny& z = Zm();
    if (!czytajInstalke(false)) {
        MsgBox(BrakUstawien() + QStringLiteral(" - hasło nie zostało zmienione"), Ikona::Wykrzyknik);
        return;
    }
    const auto stare = InputBox(QString::fromUtf8("Podaj dotychczsowe hasło dostępu do programu! "),
                                TytulZmianyHasla, {}, true);
    if (!stare || !HasloPasuje(*stare, z.Haslo)) return;
    const auto nowe = InputBox(QString::fromUtf8("Podaj nowe hasło dostępu do programu i zapamiętaj !"),
                               TytulZmianyHasla, {}, true);
    if (!nowe) return;
    const auto powtorzone =
        InputBox(QString::fromUtf8("Powtórz nowe hasło dostępu do programu !"), TytulZmianyHasla, {}, true);
    if (!powtorzone) return;
    if (*nowe != *powtorzone) {
        MsgBox(QString::fromUtf8("Powtórzone hasło różni się od nowego - hasło nie zostało zmienione"),
               Ikona::Wykrzyknik, Przyciski::OK, TytulZmianyHasla);
        return;
    }
    RekordInstalki r = ObecnaInstalka();
    r.Haslo = ZahaszujHaslo(*nowe);
    try {
        ZapiszUstawienia(PlikInstalkiDanych(), r);
    } catch (const BladPliku& b) {
        KomunikatBleduZapisu(b, 5);
        return;
    }
    z.Haslo = r.Haslo;
    z.HasloWpisane = *nowe;
}

void frmPrzelewA::Opis_Click() {
    auto odp = InputBox(QString::fromUtf8(" Wprowadź text opisu seryjnego przelewu"),
                        QStringLiteral("Text do seryjnego wstawiania"), QStringLiteral("F-ra nr"));
    if (!odp || odp->isEmpty()) return;
    QString tekst = WielkieLitery1250(*odp);
    ZamienCudzyslow(tekst);
    // The read leaves TekstSeryjny as the file had it: the new text applies from the next read.
    if (!czytajInstalke(false)) {
        MsgBox(BrakUstawien() + QStringLiteral(" - opis nie został zapisany"), Ikona::Wykrzyknik);
        return;
    }
    RekordInstalki r = ObecnaInstalka();
    r.TekstSeryjny = tekst;
    try {
        ZapiszUstawienia(PlikInstalkiDanych(), r);
    } catch (const BladPliku& b) {
        KomunikatBleduZapisu(b, 3);
    }
}

// Replaces one item of the current company's record; false when nothing was written.
bool frmPrzelewA::zmienPoleBiezacejFirmy(int pole, const QString& wartosc) {
    int krok = 1;
    try {
        const OdczytFirm odczyt = CzytajFirmy(Zm().PlikMojaFirma);
        if (odczyt.blad != 0) throw BladPliku(odczyt.blad, Zm().PlikMojaFirma);
        krok = 2;
        QList<RekordMojejFirmy> firmy = odczyt.firmy;
        const qsizetype biezaca = ZnajdzFirmePoNumerze(firmy, Zm().NrFirmy);
        if (biezaca < 0) {
            MsgBox(QStringLiteral("Nie znaleziono rekordu firmy - zmian nie zapisano"), Ikona::Krytyczna);
            return false;
        }
        krok = 3;
        firmy[biezaca][pole] = wartosc;
        ZapiszFirmy(Zm().PlikMojaFirma, firmy);
        if (RejestrOkien::CzyZaladowane<frmMojaFirma>())
            RejestrOkien::Okno<frmMojaFirma>().PokazZmianePola(pole, wartosc);
    } catch (const BladPliku& b) {
        KomunikatBleduZapisu(b, krok);
        return false;
    }
    return true;
}

void frmPrzelewA::mnudosklep_Click() {
    StanWspolny& z = Zm();
    auto odp = InputBox(QStringLiteral("Wprowadź sciezke do Kolmar "),
                        QString::fromUtf8("Aktualna scieżka=") + z.SciezkaKolmar, z.SciezkaKolmar);
    if (!odp || odp->isEmpty()) return;
    QString sciezka = *odp;
    ZamienCudzyslow(sciezka);
    if (!zmienPoleBiezacejFirmy(FirmaSciezkaKolmar, sciezka)) return;
    z.SciezkaKolmar = sciezka;
    z.SciezkaKolmarDane = sciezka; // the payments of this company must read this company's invoices
    MsgBox(QString::fromUtf8("Zmiany zostały wprowadzone"), Ikona::Wykrzyknik);
}

void frmPrzelewA::siezkah_Click() {
    StanWspolny& z = Zm();
    auto odp = InputBox(QStringLiteral("Wprowadź sciezke do Ecorponet "),
                        QString::fromUtf8("Aktualna scieżka="), z.FolderEksportu);
    if (!odp || odp->isEmpty()) return;
    QString sciezka = *odp;
    ZamienCudzyslow(sciezka);
    if (!zmienPoleBiezacejFirmy(FirmaSciezkaEcorponet, sciezka)) return;
    z.FolderEksportu = sciezka;
    MsgBox(QString::fromUtf8("Zmiany zostały wprowadzone"), Ikona::Wykrzyknik);
}
