#include "app/frmMojaFirma.h"

#include "app/frmPrzelewA.h"
#include "shared/BladPliku.h"
#include "shared/FirmaBiezaca.h"
#include "shared/KodyPocztowe.h"
#include "shared/Komunikaty.h"
#include "shared/Procedury.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"
#include "shared/platforma/ObslugaKlawiszy.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Program.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString TytulBlednegoSkrotu = QStringLiteral("Błędny skrót firmy");
const QString BlednySkrot =
    QStringLiteral("Skrót nazwy firmy nazywa pliki historii i eksportu: nie może być pusty, "
                   "nie może być kropką ani dwiema kropkami i nie może zawierać znaków "
                   "\\ / : * ? < > | ani znaków sterujących");

// The short name becomes part of file names; a name that cannot be one is refused, never used.
bool SkrotPrzyjety(const QString& skrot) {
    if (PoprawnySkrotFirmy(skrot)) return true;
    MsgBox(BlednySkrot, Ikona::Wykrzyknik, Przyciski::OK, TytulBlednegoSkrotu);
    return false;
}

// The operations after the load have no repair of their own: a file that cannot be read or
// written is reported and nothing is changed.
void ZglosBlad(const BladPliku& blad, int krok) {
    MsgBox(TrescBledu(blad, krok));
}

QList<RekordMojejFirmy> WszystkieFirmy(const QString& plik) {
    const OdczytFirm odczyt = CzytajFirmy(plik);
    // A cut last record is an error too: a rewrite would lose it.
    if (odczyt.blad != 0) throw BladPliku(odczyt.blad, plik);
    return odczyt.firmy;
}

QLabel* Etykieta(const char* tekst) {
    return new QLabel(QString::fromUtf8(tekst));
}
} // namespace

frmMojaFirma::frmMojaFirma(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmMojaFirma"));
    setWindowTitle(QStringLiteral("Tramel-MojaFirma"));
    zbudujOkno();
}

void frmMojaFirma::zbudujOkno() {
    const auto pole = [this](PoleFirmy element, const QString& nazwa) {
        auto* p = new PoleTekstowe(this);
        p->setObjectName(nazwa);
        pola_[element] = p;
        return p;
    };
    txtNrIdM = pole(FirmaNr, QStringLiteral("txtNrIdM"));
    txtSkrotM = pole(FirmaSkrot, QStringLiteral("txtSkrótM"));
    txtNazwaM = pole(FirmaNazwa1, QStringLiteral("txtNazwaM"));
    txtNazwa2M = pole(FirmaNazwa2, QStringLiteral("txtNazwa2M"));
    txtKODM = pole(FirmaKod, QStringLiteral("txtKODM"));
    txtAdresM = pole(FirmaAdres, QStringLiteral("txtAdresM"));
    txtUlicaM = pole(FirmaUlica, QStringLiteral("txtUlicaM"));
    txtNumerDomuM = pole(FirmaNumerDomu, QStringLiteral("txtNumerDomuM"));
    for (int i = 0; i < 4; ++i)
        txtKontoM[i] = pole(PoleFirmy(FirmaKonto1 + i), QStringLiteral("txtKontoM(%1)").arg(i));
    txtidn = pole(FirmaTypIdent, QStringLiteral("txtidn"));
    txtNIPpes = pole(FirmaNipPesel, QStringLiteral("txtNIPpes"));
    txtSciezkaDoKolmar = pole(FirmaSciezkaKolmar, QStringLiteral("txtSciezkaDoKolmar"));
    txtSciezkaDoEcorponet = pole(FirmaSciezkaEcorponet, QStringLiteral("txtSciezkaDoEcorponet"));

    // The number is the record's place in the file; a save never writes it from the box.
    txtNrIdM->setReadOnly(true);
    txtNrIdM->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    txtKODM->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00-0000")) + 16);
    for (PoleTekstowe* konto : txtKontoM)
        konto->setMinimumWidth(fontMetrics().horizontalAdvance(QString(32, QLatin1Char('0'))));

    auto* frMojaFirma = new QGroupBox(QString::fromUtf8("Skrót  własnej Firmy"), this);
    frMojaFirma->setObjectName(QStringLiteral("frMojaFirma"));
    auto* ramka = new QHBoxLayout(frMojaFirma);
    ramka->addWidget(Etykieta("Skrót"));
    ramka->addWidget(txtSkrotM, 1);
    ramka->addWidget(txtNrIdM);
    lbNazwaFirmyM = new QLabel(this);
    lbNazwaFirmyM->setObjectName(QStringLiteral("lbNazwaFirmyM"));
    QFont pogrubiona = lbNazwaFirmyM->font();
    pogrubiona.setBold(true);
    lbNazwaFirmyM->setFont(pogrubiona);

    auto* siatka = new QGridLayout;
    int wiersz = 0;
    const auto dlugie = [&](const char* etykieta, QWidget* p) {
        siatka->addWidget(Etykieta(etykieta), wiersz, 0);
        siatka->addWidget(p, wiersz++, 1, 1, 3);
    };
    const auto para = [&](const char* e1, QWidget* p1, const char* e2, QWidget* p2) {
        siatka->addWidget(Etykieta(e1), wiersz, 0);
        siatka->addWidget(p1, wiersz, 1);
        siatka->addWidget(Etykieta(e2), wiersz, 2);
        siatka->addWidget(p2, wiersz++, 3);
    };
    dlugie("Nazwa 1", txtNazwaM);
    dlugie("Nazwa 2", txtNazwa2M);
    para("Kod", txtKODM, "Adres", txtAdresM);
    para("Ulica", txtUlicaM, "Numer domu", txtNumerDomuM);

    // The debit account is one of the first three; the fourth, the tax micro-account, never is.
    static const char* const Opcje[][2] = {
        {"Konto1", "Konto1"}, {"Option2", "Konto2"}, {"Option3", "Konto3"}};
    for (int i = 0; i < 4; ++i) {
        siatka->addWidget(new QLabel(QStringLiteral("Konto %1").arg(i + 1)), wiersz, 0);
        siatka->addWidget(txtKontoM[i], wiersz, 1, 1, 2);
        if (i < 3) {
            auto* opcja = new QRadioButton(QString::fromUtf8(Opcje[i][1]), this);
            opcja->setObjectName(QString::fromUtf8(Opcje[i][0]));
            connect(opcja, &QRadioButton::clicked, this, [this, i] { WybierzKonto(i); });
            opcjeKonta_[i] = opcja;
            siatka->addWidget(opcja, wiersz++, 3);
        } else {
            siatka->addWidget(Etykieta("Mikro podatkowy"), wiersz++, 3);
        }
    }
    para("Typ Ident", txtidn, "Nip   Pes", txtNIPpes);
    dlugie("Ścieżka do Kolmar", txtSciezkaDoKolmar);
    dlugie("Ściezka do Przelewów", txtSciezkaDoEcorponet);
    siatka->setColumnStretch(1, 1);
    siatka->setColumnStretch(3, 1);

    auto* lbKatalog = new QLabel(QStringLiteral("od  1 .... do "), this);
    lbKatalog->setObjectName(QStringLiteral("lbKatalog"));
    lbOstatni = new QLabel(QStringLiteral("0"), this);
    lbOstatni->setObjectName(QStringLiteral("lbOstatni"));
    auto* licznik = new QHBoxLayout;
    licznik->addWidget(lbKatalog);
    licznik->addWidget(lbOstatni);
    licznik->addStretch();

    struct Przycisk {
        const char* nazwa;
        const char* napis;
        void (frmMojaFirma::*obsluga)();
    };
    static const Przycisk Przyciski[] = {
        {"cmdWstecz", "<-", &frmMojaFirma::cmdWstecz_Click},
        {"cmdNext", "->", &frmMojaFirma::cmdNext_Click},
        {"cmdZnajdź", "z&Najdź", &frmMojaFirma::cmdZnajdz_Click},
        {"cmdDodaj", "&Dodaj", &frmMojaFirma::cmdDodaj_Click},
        {"cmdUsuń", "&Usuń", &frmMojaFirma::cmdUsun_Click},
        {"cmdZmianyM", "&Zapisz Zmiany", &frmMojaFirma::cmdZmianyM_Click},
        {"cmdKoniecM", "&Koniec-wstaw", &frmMojaFirma::cmdKoniecM_Click},
    };
    auto* przyciski = new QHBoxLayout;
    for (const Przycisk& p : Przyciski) {
        auto* b = new QPushButton(QString::fromUtf8(p.napis), this);
        b->setObjectName(QString::fromUtf8(p.nazwa));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, p.obsluga);
        przyciski->addWidget(b);
    }

    auto* uklad = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(frMojaFirma, 1);
    gora->addWidget(lbNazwaFirmyM, 1);
    uklad->addLayout(gora);
    uklad->addLayout(siatka);
    uklad->addLayout(licznik);
    uklad->addStretch();
    uklad->addLayout(przyciski);

    connect(txtKODM, &PoleTekstowe::Change, this, &frmMojaFirma::txtKODM_Change);
    connect(txtKODM, &PoleTekstowe::KeyPress, this, &frmMojaFirma::txtKODM_KeyPress);
    connect(txtidn, &PoleTekstowe::Change, this, [this] { Zm().TypIdentyfikatora = txtidn->text(); });
    connect(txtNIPpes, &PoleTekstowe::Change, this, [this] { Zm().NipPesel = txtNIPpes->text(); });
}

void frmMojaFirma::Form_Load() {
    StanWspolny& zm = Zm();
    opcjeKonta_[std::clamp<int>(zm.WybraneKonto, 0, 2)]->setChecked(true);
    try {
        // 1.
        zm.PlikMojaFirma = Sciezka(zm.SciezkaDanych, NazwaPlikuMojejFirmy);
        // Every later read and write of this window goes to this file, whatever folder is accepted since.
        plikFirm_ = zm.PlikMojaFirma;
        // 2. Choosing a company comes after the login, which is over for good.
        if (RejestrOkien::CzyZaladowane<frmPrzelewA>()) RejestrOkien::Okno<frmPrzelewA>().UkryjLogowanie();
        // 3. A missing file is the first run: it is made from the short name asked for.
        OdczytFirm odczyt = CzytajFirmy(zm.PlikMojaFirma);
        if (odczyt.blad == NrBledu::BrakPliku) {
            if (!UtworzBrakujacyPlik()) return;
            odczyt = CzytajFirmy(zm.PlikMojaFirma);
        }
        // 4.
        if (odczyt.blad != 0) throw BladPliku(odczyt.blad, zm.PlikMojaFirma);
        PokazLiczbeFirm(odczyt.firmy.size());
        // 5.
        if (odczyt.firmy.isEmpty()) {
            zm.NrFirmy = QStringLiteral("1");
            return;
        }
        PokazRekordFirmy(odczyt.firmy.first());
        UstawFirmeBiezaca(odczyt.firmy.first(), PolaFirmy::Zaladowanie);
        txtSkrotM->setFocus();
    } catch (const BladPliku& b) {
        // An unreachable folder opens the window empty and silent: the user picks another folder first.
        if (b.numer() != NrBledu::BrakSciezki && b.numer() != NrBledu::BladDostepu) KomunikatBledu(b.numer());
    }
}

// Asks again until the answer can name files; Cancel leaves the folder without the file.
bool frmMojaFirma::UtworzBrakujacyPlik() {
    for (;;) {
        const std::optional<QString> skrot = InputBox(QStringLiteral(" Podaj skrót nazwy swojej firmy "),
                                                      QStringLiteral("Brak nazwy własnej firmy"));
        if (!skrot) {
            MsgBox(QStringLiteral("Nie podano skrótu nazwy firmy - plik MojaFirma.txt nie został utworzony"),
                   Ikona::Informacja);
            return false;
        }
        if (SkrotPrzyjety(skrot->toUpper())) {
            try {
                UtworzPlikFirm(plikFirm_, *skrot);
            } catch (const BladPliku& b) {
                // The user has just named the company: a folder that cannot take the file must say so.
                ZglosBlad(b, 3);
                return false;
            }
            return true;
        }
    }
}

void frmMojaFirma::PokazRekordFirmy(const RekordMojejFirmy& r) {
    // 1. In item order: the postal code before the town, so the stored town wins over the look-up.
    for (int i = 0; i < ElementowFirmy; ++i)
        pola_[i]->setText(i == FirmaSkrot ? r[i].toUpper() : r[i]);
    lbNazwaFirmyM->setText(r[FirmaSkrot]);
    // 2. Browsing makes the shown company current at once.
    UstawFirmeBiezaca(r, PolaFirmy::Przegladanie);
}

void frmMojaFirma::WyczyscPola() {
    for (PoleTekstowe* p : pola_)
        p->clear();
    lbNazwaFirmyM->clear();
    Zm().NrFirmy = QStringLiteral("1");
}

void frmMojaFirma::PokazLiczbeFirm(qsizetype liczba) {
    LiczbaFirm = liczba;
    lbOstatni->setText(QString::number(liczba));
}

QString frmMojaFirma::TekstKontaWybranego() const {
    return txtKontoM[std::clamp<int>(Zm().WybraneKonto, 0, 2)]->text();
}

// Next and back: the record with the wanted number, when the file has one; else nothing changes.
void frmMojaFirma::PrzejdzDoNumeru(int numer) {
    try {
        const QList<RekordMojejFirmy> firmy = WszystkieFirmy(plikFirm_);
        const qsizetype i = ZnajdzFirmePoNumerze(firmy, QString::number(numer));
        if (i >= 0) PokazRekordFirmy(firmy[i]);
    } catch (const BladPliku& b) {
        ZglosBlad(b, 2);
    }
}

// The number comes from the file, any int: the step is made where it cannot overflow.
void frmMojaFirma::cmdNext_Click() {
    const qint64 numer = qint64(WartoscNumeru(Zm().NrFirmy)) + 1;
    PrzejdzDoNumeru(numer > LiczbaFirm ? 1 : int(numer));
}

void frmMojaFirma::cmdWstecz_Click() {
    const qint64 numer = qint64(WartoscNumeru(Zm().NrFirmy)) - 1;
    PrzejdzDoNumeru(numer < 1 ? int(LiczbaFirm) : int(numer));
}

void frmMojaFirma::cmdZnajdz_Click() {
    try {
        // 1.
        const std::optional<QString> skrot =
            InputBox(QStringLiteral("Wprowadź szukany Skrót nazwy"), QStringLiteral("Poszukiwanie rekordu"));
        if (!skrot || skrot->isEmpty()) return;
        // 2.
        const QList<RekordMojejFirmy> firmy = WszystkieFirmy(plikFirm_);
        const qsizetype i = ZnajdzFirmePoSkrocie(firmy, *skrot);
        if (i >= 0) {
            PokazRekordFirmy(firmy[i]);
            return;
        }
        // 3.
        MsgBox(QStringLiteral("Nie znaleziono rekordu o tym skrócie"), Ikona::Wykrzyknik);
    } catch (const BladPliku& b) {
        ZglosBlad(b, 2);
    }
}

void frmMojaFirma::cmdDodaj_Click() {
    try {
        // 1.
        if (MsgBox(QStringLiteral("Dodaj nowy rekord i kliknij Zapisz Zmiany"), Ikona::Brak,
                   Przyciski::OKAnuluj, QStringLiteral("Dodaj rekord")) != Odpowiedz::OK)
            return;
        // 2.
        const QList<RekordMojejFirmy> firmy = FirmyZNowym(WszystkieFirmy(plikFirm_));
        ZapiszFirmy(plikFirm_, firmy);
        // 3.
        PokazLiczbeFirm(firmy.size());
        PokazRekordFirmy(firmy.last());
    } catch (const BladPliku& b) {
        ZglosBlad(b, 2);
    }
}

void frmMojaFirma::cmdUsun_Click() {
    int krok = 1;
    try {
        // 1.
        const bool usun = MsgBox(QStringLiteral("Czy naprawdę chcesz usunąć ten rekord ?"), Ikona::Brak,
                                 Przyciski::OKAnuluj, QStringLiteral("Usuwa rekord")) == Odpowiedz::OK;
        // 2.
        krok = 2;
        if (usun) {
            const QList<RekordMojejFirmy> zostaja =
                FirmyBezSkrotu(WszystkieFirmy(plikFirm_), Zm().SkrotFirmy);
            ZapiszFirmy(plikFirm_, zostaja);
            PokazLiczbeFirm(zostaja.size());
        }
        // 3.
        krok = 3;
        const QList<RekordMojejFirmy> firmy = WszystkieFirmy(plikFirm_);
        if (firmy.isEmpty())
            WyczyscPola();
        else
            PokazRekordFirmy(firmy.first());
    } catch (const BladPliku& b) {
        ZglosBlad(b, krok);
    }
}

void frmMojaFirma::cmdZmianyM_Click() {
    int krok = 1;
    try {
        // 1. Double quotes would end a quoted item early: they are stored as two apostrophes.
        if (!SkrotPrzyjety(ZamienCudzyslow(txtSkrotM->text()))) return;
        for (PoleTekstowe* p : {txtNazwaM, txtNazwa2M, txtSkrotM})
            p->setText(ZamienCudzyslow(p->text()));
        // 2. Only the record shown changes; every number stays as read.
        krok = 2;
        QList<RekordMojejFirmy> firmy = WszystkieFirmy(plikFirm_);
        const qsizetype i = ZnajdzFirmePoNumerze(firmy, Zm().NrFirmy);
        if (i < 0) {
            MsgBox(QStringLiteral("Nie znaleziono rekordu firmy - zmian nie zapisano"), Ikona::Krytyczna);
            return;
        }
        for (int element = FirmaSkrot; element < ElementowFirmy; ++element)
            firmy[i][element] = ZamienCudzyslow(pola_[element]->text());
        ZapiszFirmy(plikFirm_, firmy);
        // 3.
        krok = 3;
        PokazRekordFirmy(firmy[i]);
        // 4.
        MsgBox(QStringLiteral("Zmiany zostały wprowadzone"), Ikona::Wykrzyknik);
    } catch (const BladPliku& b) {
        ZglosBlad(b, krok);
    }
}

void frmMojaFirma::PokazZmianePola(int pole, const QString& wartosc) {
    if (WartoscNumeru(txtNrIdM->text()) == WartoscNumeru(Zm().NrFirmy)) pola_[pole]->setText(wartosc);
}

void frmMojaFirma::WybierzKonto(int konto) {
    Zm().WybraneKonto = qint16(konto);
    Zm().KontoFirmy = TekstKontaWybranego();
}

void frmMojaFirma::txtKODM_Change() {
    if (txtKODM->text().size() != 6) return;
    MiejscowoscZKodu(txtKODM->text());
    txtAdresM->setText(Zm().Poczta);
}

void frmMojaFirma::txtKODM_KeyPress(int& KeyAscii) {
    if (KeyAscii != Klawisz::Enter) return;
    KeyAscii = 0;
    txtAdresM->setFocus();
}

// WybierzFirmeBiezaca: the shown company becomes the current one of every later operation.
void frmMojaFirma::cmdKoniecM_Click() {
    StanWspolny& zm = Zm();
    // The shown company as stored: a folder menu of the main window may have changed the file since the
    // boxes were filled. With no company in the file there is nothing to choose.
    const QList<RekordMojejFirmy> firmy = CzytajFirmy(plikFirm_).firmy;
    const qsizetype zapisana = ZnajdzFirmePoNumerze(firmy, zm.NrFirmy);
    if (zapisana >= 0) {
        // The short name names the history and export files from here on.
        if (!SkrotPrzyjety(txtSkrotM->text())) return;
        // 1.-2. Kolmar's invoices and contractors must be those of the chosen company, not of the first
        // record; step 6, the sender of the bank lines, is taken here too.
        RekordMojejFirmy pokazana;
        for (int i = 0; i < ElementowFirmy; ++i)
            pokazana[i] = pola_[i]->text();
        pokazana[FirmaSciezkaKolmar] = firmy[zapisana][FirmaSciezkaKolmar];
        UstawFirmeBiezaca(pokazana, PolaFirmy::Wybor);
    }
    // 4.
    hide();
    PowrotDoOknaGlownego();
    // 5.
    if (RejestrOkien::CzyZaladowane<frmPrzelewA>())
        RejestrOkien::Okno<frmPrzelewA>().UstawWizytowke(zm.SkrotFirmy + QLatin1Char(' ') + zm.KontoFirmy);
}
