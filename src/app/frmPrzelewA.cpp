#include "app/frmPrzelewA.h"

#include "app/frmPrzelewAWspolne.h"

#include "app/HasloDostepu.h"
#include "app/frmMojaFirma.h"
#include "shared/BladPliku.h"
#include "shared/FirmaBiezaca.h"
#include "shared/Komunikaty.h"
#include "shared/PlikInstalki.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/Procedury.h"
#include "shared/Sciezki.h"
#include "shared/WersjaTekst.h"
#include "shared/Zegar.h"
#include "shared/modZmiene.h"
#include "shared/platforma/ListaFolderow.h"
#include "shared/platforma/ObslugaKlawiszy.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Program.h"
#include "shared/DokonczenieOperacji.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString TytulBrakuInstalki = QStringLiteral("Brak zbioru Instalka.dat");
// "dddd,dd,mmmm,yyyy" with Polish day and month names, whatever the machine's language.
QString DataDluga(const QDate& data) {
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    return pl.dayName(data.dayOfWeek()) + QLatin1Char(',') + data.toString(QStringLiteral("dd")) +
           QLatin1Char(',') + pl.standaloneMonthName(data.month()) + QLatin1Char(',') +
           QString::number(data.year());
}

} // namespace

frmPrzelewA::frmPrzelewA(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmPrzelewA"));
    setWindowTitle(QStringLiteral("Tramel "));
    zbudujOkno();
    zbudujMenu();
    UstawOknoGlowne(this);
}

void frmPrzelewA::zbudujOkno() {
    auto etykieta = [this](const char* nazwa, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromUtf8(nazwa));
        return l;
    };
    auto przycisk = [this](const char* nazwa, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromUtf8(nazwa));
        return b;
    };

    lbInformacja1 =
        etykieta("lbInformacja1", QStringLiteral("Przelewy, wpłaty i rozliczenia z kontrahentami"));
    QFont duza = lbInformacja1->font();
    duza.setPointSize(duza.pointSize() + 4);
    duza.setBold(true);
    lbInformacja1->setFont(duza);
    lbdata = etykieta("lbdata", {});
    lbGodzina = etykieta("lbGodzina", {});
    QFont zegarowa = lbGodzina->font();
    zegarowa.setPointSize(zegarowa.pointSize() + 6);
    lbGodzina->setFont(zegarowa);
    Label4 = etykieta("Label4", QStringLiteral("Wersja"));
    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    MonthView1->setFirstDayOfWeek(Qt::Monday);

    lbinformacja = etykieta("lbinformacja", QStringLiteral("Twoje konto do przelewu"));
    txtWizytowka = new PoleTekstowe(this);
    txtWizytowka->setObjectName(QString::fromUtf8("txtWizytówka"));
    txtWizytowka->setReadOnly(true);
    txtWizytowka->setMinimumWidth(360);

    WprHasla = etykieta("WprHasla", QString::fromUtf8("Wprowadż Hasło masz 15 s"));
    txtHaslo = new PoleTekstowe(this);
    txtHaslo->setObjectName(QString::fromUtf8("txtHasło"));
    txtHaslo->setEchoMode(QLineEdit::Password);
    cmdZatwierdz = przycisk("cmdZatwierdz", QString::fromUtf8("Zatwierdź"));
    cmdKoniec = przycisk("cmdKoniec", QStringLiteral(" &KOniec"));

    drvStacjaDyskow = new QComboBox(this);
    drvStacjaDyskow->setObjectName(QStringLiteral("drvStacjaDyskow"));
    dirFolder = new ListaFolderow(this);
    dirFolder->setObjectName(QStringLiteral("dirFolder"));
    for (const QFileInfo& dysk : QDir::drives()) {
        drvStacjaDyskow->addItem(dysk.absolutePath());
        if (dirFolder->Path().startsWith(dysk.absolutePath()))
            drvStacjaDyskow->setCurrentIndex(drvStacjaDyskow->count() - 1);
    }
    cmdAkceptuj = przycisk("cmdAkceptuj", QString::fromUtf8("Akceptuj wybór scieżki"));

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(lbInformacja1);
    lewa->addWidget(lbdata);
    lewa->addWidget(lbGodzina);
    lewa->addWidget(MonthView1);
    lewa->addWidget(Label4);
    lewa->addStretch();

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(lbinformacja);
    prawa->addWidget(txtWizytowka);
    prawa->addSpacing(12);
    prawa->addWidget(WprHasla);
    prawa->addWidget(txtHaslo);
    prawa->addWidget(cmdZatwierdz);
    prawa->addSpacing(12);
    prawa->addWidget(drvStacjaDyskow);
    prawa->addWidget(dirFolder, 1);
    prawa->addWidget(cmdAkceptuj);
    prawa->addStretch();
    prawa->addWidget(cmdKoniec);

    auto* glowny = new QHBoxLayout(this);
    glowny->addLayout(lewa, 1);
    glowny->addLayout(prawa, 1);
    menu_ = new QMenuBar(this);
    glowny->setMenuBar(menu_);
    resize(820, 520);

    tmCzas = ZegarSystemowy().nowyCzasomierz(this);
    tmCzas->setObjectName(QStringLiteral("tmCzas"));
    tmCzas->setInterval(1000);
    tmCzas->setEnabled(true);

    connect(tmCzas, &Czasomierz::Timer, this, &frmPrzelewA::tmCzas_Timer);
    connect(txtHaslo, &PoleTekstowe::Change, this, &frmPrzelewA::txtHaslo_Change);
    connect(txtHaslo, &PoleTekstowe::KeyPress, this, &frmPrzelewA::txtHaslo_KeyPress);
    connect(cmdZatwierdz, &QPushButton::clicked, this, &frmPrzelewA::cmdZatwierdz_Click);
    connect(cmdKoniec, &QPushButton::clicked, this, &frmPrzelewA::cmdKoniec_Click);
    connect(cmdAkceptuj, &QPushButton::clicked, this, &frmPrzelewA::cmdAkceptuj_Click);
    connect(drvStacjaDyskow, &QComboBox::currentTextChanged, this, &frmPrzelewA::drvStacjaDyskow_Change);
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmPrzelewA::MonthView1_DateClick);
}

void frmPrzelewA::zbudujMenu() {
    auto pozycja = [this](QWidget* gdzie, const char* nazwa, const char* tekst,
                          void (frmPrzelewA::*obsluga)()) {
        auto* a = new QAction(QString::fromUtf8(tekst), this);
        a->setObjectName(QString::fromUtf8(nazwa));
        gdzie->addAction(a);
        if (obsluga) connect(a, &QAction::triggered, this, obsluga);
        return a;
    };
    pozycja(menu_, "kotr", "&Kontrahenci", &frmPrzelewA::kotr_Click);
    pozycja(menu_, "Mój", "&Moja Firma", &frmPrzelewA::Moj_Click);
    pozycja(menu_, "historia", "&Historia", &frmPrzelewA::historia_Click);
    QMenu* globalne = menu_->addMenu(QStringLiteral("&Globalne"));
    globalne->setObjectName(QStringLiteral("globalne"));
    pozycja(globalne, "Data", "&Data", &frmPrzelewA::Data_Click);
    pozycja(globalne, "Czas", "Czas", &frmPrzelewA::Czas_Click);
    pozycja(globalne, "Sciezka", "Scieżka do programu", &frmPrzelewA::Sciezka_Click);
    pozycja(globalne, "Hasło", "Zmiana Hasła", &frmPrzelewA::Haslo_Click);
    pozycja(globalne, "Drukarki", "Ustawienie Drukarki", nullptr);
    pozycja(globalne, "Opis", "Opis seryjny", &frmPrzelewA::Opis_Click);
    pozycja(globalne, "siezkah", "Ścieżka Ecorponet( np.C:\\Tramel\\Dorno )", &frmPrzelewA::siezkah_Click);
    pozycja(globalne, "mnudosklep", "Ścieżka do Kolmar  (np. C:\\Kolmar\\Dorno )  ",
            &frmPrzelewA::mnudosklep_Click);
    pozycja(globalne, "mnuNumP", "Numeracja paczek i Przelewów", &frmPrzelewA::mnuNumP_Click);
    pozycja(menu_, "calc", "Ka&Lkulator", nullptr);
    pozycja(menu_, "pomoc", "&Pomoc", &frmPrzelewA::pomoc_Click);
}

// Start-up: today's dates, the settings, the first own company, the caption and the calendar.
// The running-copy check has already passed.
void frmPrzelewA::Form_Load() {
    StanWspolny& z = Zm();
    const QDate dzis = ZegarSystemowy().dzis();
    z.DataDzis = DataDzisTekst();
    z.DataRMD = dzis.toString(QStringLiteral("yyyyMMdd"));

    pokazWyborFolderu(false);
    if (z.SciezkaDanych.isEmpty()) z.SciezkaDanych = dirFolder->Path();

    // Without a settings file the login and the business card wait for the folder to be chosen.
    const bool saUstawienia = czytajInstalke(true);
    setWindowTitle(QStringLiteral("Tramel ") + z.SciezkaDanych);
    if (saUstawienia) {
        if (z.Haslo.isEmpty()) UkryjLogowanie();
        pokazDate(dzis);
    }
    if (z.SciezkaDanych.isEmpty()) z.SciezkaDanych = dirFolder->Path();
    // An operation a crash interrupted is finished before the window can be used.
    DokonczPrzedOperacja(z.SciezkaDanych);

    czytajPierwszaFirme(saUstawienia);

    setWindowTitle(QStringLiteral("Tramel ") + z.SciezkaDanych + QStringLiteral(" Wersja ") + WersjaTekst());
    MonthView1->setSelectedDate(dzis);
    z.DataDzis = DataDzisTekst();
    z.DataPrzelewu = dzis.toString(QStringLiteral("dd-MM-yyyy"));
    pokazDate(dzis);
    Label4->setText(QStringLiteral("Wersja ") + WersjaTekst());
    tmCzas_Timer();
    // The user's first keys are the password, never a date on the calendar.
    if (!txtHaslo->isHidden()) txtHaslo->setFocus();
}

// Reads instalka.dat into the settings; an old file of three to six items is upgraded and read once more.
// A missing file at start asks whether to create one and shows the folder picker.
bool frmPrzelewA::czytajInstalke(bool pytajGdyBrak) {
    const QString plik = PlikInstalkiDanych();
    OdczytInstalki odczyt = CzytajInstalke(plik);
    if (odczyt.stan == StanInstalki::Uszkodzony) return naprawInstalke(plik, odczyt, pytajGdyBrak);
    if (odczyt.stan == StanInstalki::StaryUklad) {
        const RekordInstalki nowa = UaktualnionaInstalka(odczyt, ObecnaInstalka());
        try {
            ZapiszUstawienia(PlikInstalkiDanych(), nowa);
        } catch (const BladPliku&) {
            // The old file stays as it was; the program works from what it read and upgrades next time.
            UstawInstalke(nowa);
            return true;
        }
        odczyt = CzytajInstalke(PlikInstalkiDanych());
    }
    if (odczyt.stan == StanInstalki::Odczytany) {
        UstawInstalke(odczyt.rekord);
        return true;
    }
    if (!pytajGdyBrak) return false;

    const Odpowiedz odp =
        MsgBox(QString::fromUtf8("Brak pliku Instalacyjnego w wybranym katalogu,Wybierz sciezke "
                                 "dostepu i naciśnij Akceptuj ?"),
               Ikona::Informacja, Przyciski::TakNie, TytulBrakuInstalki);
    pokazWyborFolderu(true);
    if (odp == Odpowiedz::Tak) {
        // A new installation must be able to open the transfer window, which refuses empty print settings.
        RekordInstalki nowa = ObecnaInstalka();
        nowa.SciezkaDanych = dirFolder->Path();
        nowa = UzupelnionaInstalka(nowa);
        try {
            ZapiszInstalke(Sciezka(dirFolder->Path(), NazwaPlikuInstalki), nowa);
        } catch (const BladPliku& b) {
            KomunikatBleduZapisu(b, 3);
        }
    }
    return false;
}

// What a damaged settings file still holds counts at once, its password hash above all, so that the login
// keeps asking for the password. A new file, written only on the user's word, keeps every item read and
// gives the missing ones their defaults.
bool frmPrzelewA::naprawInstalke(const QString& plik, const OdczytInstalki& odczyt, bool pytaj) {
    UstawInstalke(InstalkaZOdczytu(odczyt, ObecnaInstalka()));
    if (!pytaj) return false;
    const Odpowiedz odp = MsgBox(PytanieOUszkodzonaInstalke(plik, odczyt.elementow), Ikona::Wykrzyknik,
                                 Przyciski::TakNie, TytulUszkodzonejInstalki);
    if (odp == Odpowiedz::Tak) {
        try {
            ZapiszUstawienia(plik,
                             InstalkaZOdczytu(odczyt, RekordInstalki::Nowy(QFileInfo(plik).absolutePath())));
            const OdczytInstalki nowa = CzytajInstalke(plik);
            if (nowa.stan == StanInstalki::Odczytany) {
                UstawInstalke(nowa.rekord);
                return true;
            }
        } catch (const BladPliku& b) {
            KomunikatBleduZapisu(b, 3);
        }
    }
    pokazWyborFolderu(true);
    return false;
}

// The first own company becomes current; a missing or empty file leaves the company values empty.
void frmPrzelewA::czytajPierwszaFirme(bool pokazWizytowke) {
    StanWspolny& z = Zm();
    z.PlikMojaFirma = Sciezka(z.SciezkaDanych, NazwaPlikuMojejFirmy);
    const OdczytFirm odczyt = CzytajFirmy(z.PlikMojaFirma);
    if (odczyt.firmy.isEmpty()) return;
    UstawFirmeBiezaca(odczyt.firmy.first(), PolaFirmy::Start);
    if (pokazWizytowke) UstawWizytowke(z.SkrotFirmy + QLatin1Char(' ') + z.KontoFirmy);
}

void frmPrzelewA::UkryjLogowanie() {
    WprHasla->hide();
    txtHaslo->hide();
    cmdZatwierdz->hide();
}

void frmPrzelewA::UstawWizytowke(const QString& tekst) {
    txtWizytowka->setText(tekst);
}

void frmPrzelewA::pokazWyborFolderu(bool widoczny) {
    drvStacjaDyskow->setVisible(widoczny);
    dirFolder->setVisible(widoczny);
    cmdAkceptuj->setVisible(widoczny);
}

void frmPrzelewA::pokazDate(const QDate& data) {
    lbdata->setText(DataDluga(data));
}

void frmPrzelewA::txtHaslo_Change() {
    Zm().HasloWpisane = txtHaslo->text();
}

// Enter in the password box confirms, as "Zatwierdź" does.
void frmPrzelewA::txtHaslo_KeyPress(int& KeyAscii) {
    if (KeyAscii != Klawisz::Enter) return;
    KeyAscii = 0;
    cmdZatwierdz_Click();
}

void frmPrzelewA::tmCzas_Timer() {
    lbGodzina->setText(ZegarSystemowy().teraz().time().toString(QStringLiteral("HH:mm:ss")));
}

void frmPrzelewA::MonthView1_DateClick(const QDate& data) {
    Zm().DataPrzelewu = data.toString(QStringLiteral("dd-MM-yyyy"));
    pokazDate(data);
}

// Login: a wrong password ends the program; a right one greets the user and opens the own companies.
// A password still stored in the clear by an older version is replaced by its hash right here.
void frmPrzelewA::cmdZatwierdz_Click() {
    StanWspolny& z = Zm();
    czytajInstalke(false);
    if (!HasloPasuje(z.HasloWpisane, z.Haslo)) {
        MsgBox(QString::fromUtf8("Brak Dostępu niestety nie rozpoznaje Cie !"), Ikona::Krytyczna,
               Przyciski::OK, QString::fromUtf8("Błąd wprowadzenia Hasła"));
        KoniecProgramu();
        return;
    }
    if (HasloJawne(z.Haslo)) {
        try {
            ZapiszUstawienia(PlikInstalkiDanych(), ObecnaInstalka());
        } catch (const BladPliku&) {
            // The old value keeps working; the next login tries again.
        }
    }
    MsgBox(QString::fromUtf8("Wyślij forsę!"), Ikona::Informacja, Przyciski::OK,
           QString::fromUtf8("Dzień Dobry witaj w Tramel"));
    RejestrOkien::Pokaz<frmMojaFirma>();
}

void frmPrzelewA::cmdKoniec_Click() {
    KoniecProgramu();
}

bool frmPrzelewA::QueryUnload(PowodZamkniecia powod) {
    if (powod == PowodZamkniecia::PrzyciskZamkniecia) {
        KoniecProgramu();
        return false;
    }
    return true;
}

// The folder picker only selects; the data folder changes here.
void frmPrzelewA::cmdAkceptuj_Click() {
    StanWspolny& z = Zm();
    Label4->setText(QStringLiteral("Versja ") + WersjaTekst());
    const QString folder = dirFolder->Path();
    const QString plik = Sciezka(folder, NazwaPlikuInstalki);

    // Defaults for a file the folder does not have yet; a file that is there is read over them.
    // The serial text goes back to its default even where the user had set one.
    RekordInstalki domyslne = UzupelnionaInstalka(ObecnaInstalka());
    domyslne.TekstSeryjny = RekordInstalki::Nowy(folder).TekstSeryjny;
    UstawInstalke(domyslne);

    bool udane = false;
    const OdczytInstalki odczyt = CzytajInstalke(plik);
    // A damaged file is rewritten only on the user's word; what it holds counts either way.
    const bool uszkodzona = odczyt.stan == StanInstalki::Uszkodzony;
    bool zapisz = odczyt.stan != StanInstalki::Brak;
    if (uszkodzona) {
        UstawInstalke(InstalkaZOdczytu(odczyt, domyslne));
        zapisz = MsgBox(PytanieOUszkodzonaInstalke(plik, odczyt.elementow), Ikona::Wykrzyknik,
                        Przyciski::TakNie, TytulUszkodzonejInstalki) == Odpowiedz::Tak;
    }
    if (zapisz) {
        RekordInstalki r = odczyt.stan == StanInstalki::Odczytany    ? odczyt.rekord
                           : odczyt.stan == StanInstalki::StaryUklad ? UaktualnionaInstalka(odczyt, domyslne)
                                                                     : InstalkaZOdczytu(odczyt, domyslne);
        UstawInstalke(r);
        r.SciezkaDanych = folder;
        try {
            ZapiszUstawienia(plik, r);
            const OdczytFirm firmy = CzytajFirmy(Sciezka(folder, NazwaPlikuMojejFirmy));
            if (!firmy.firmy.isEmpty()) {
                UstawFirmeBiezaca(firmy.firmy.first(), PolaFirmy::Akceptacja);
                UstawWizytowke(z.SkrotFirmy + QLatin1Char(' ') + z.KontoFirmy);
                udane = true;
            }
        } catch (const BladPliku&) {
        }
    }
    if (!udane && !(uszkodzona && !zapisz)) {
        const Odpowiedz odp =
            MsgBox(QString::fromUtf8("Brak pliku Instalacyjnego w wybranej lokalizacji!  Czy Zapisać Nowy ?"),
                   Ikona::Informacja, Przyciski::TakNie, TytulBrakuInstalki);
        if (odp == Odpowiedz::Tak) {
            RekordInstalki r = ObecnaInstalka();
            r.SciezkaDanych = folder;
            try {
                ZapiszUstawienia(plik, r);
            } catch (const BladPliku& b) {
                KomunikatBleduZapisu(b, 5);
            }
        }
    }
    z.SciezkaDanych = folder;
    z.PlikMojaFirma = Sciezka(folder, NazwaPlikuMojejFirmy);
    DokonczPrzedOperacja(folder);
    pokazWyborFolderu(false);
    // An own-company window would still show, and save into, the old folder's file: a hidden one goes, a
    // shown one is loaded again over the new folder.
    if (RejestrOkien::CzyZaladowane<frmMojaFirma>()) {
        const bool widoczne = RejestrOkien::Okno<frmMojaFirma>().isVisible();
        RejestrOkien::Zwolnij<frmMojaFirma>();
        if (widoczne) RejestrOkien::Pokaz<frmMojaFirma>();
    }
}

void frmPrzelewA::drvStacjaDyskow_Change() {
    const QString dysk = drvStacjaDyskow->currentText();
    if (QDir(dysk).isReadable()) {
        dirFolder->setPath(dysk);
        return;
    }
    MsgBox(QString::fromUtf8("Stacja dysków nie przygotowana!"), Ikona::Informacja, Przyciski::OK,
           QString::fromUtf8("Brak dysku"));
    const QSignalBlocker cisza(drvStacjaDyskow);
    for (int i = 0; i < drvStacjaDyskow->count(); ++i)
        if (dirFolder->Path().startsWith(drvStacjaDyskow->itemText(i))) drvStacjaDyskow->setCurrentIndex(i);
}
