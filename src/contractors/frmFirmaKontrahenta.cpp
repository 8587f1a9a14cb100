#include "contractors/frmFirmaKontrahenta.h"

#include "contractors/KartaKontrahenta.h"
#include "contractors/KolumnyKontrahentow.h"
#include "contractors/KomunikatyKontrahentow.h"
#include "contractors/KontrahentWPrzelewie.h"
#include "contractors/frmKontrahenci.h"
#include "shared/BladPliku.h"
#include "shared/KodyPocztowe.h"
#include "shared/Komunikaty.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"
#include "shared/TekstPliku.h"
#include "shared/modZmiene.h"
#include "shared/platforma/ObslugaKlawiszy.h"
#include "shared/platforma/PoleTekstowe.h"
#include "transfers/frmPrzelewB.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>

namespace {
struct OpisPola {
    PoleK pole;
    const char* nazwa;
    const char* etykieta;
};

// The boxes of the record's fields, in the order the edit load fills them: the postal code first, so that
// the stored town, post office, province, county and commune overwrite what its look-up puts there.
constexpr OpisPola Pola[] = {
    {PoleK::Kod, "txtKODK", "Kod"},
    {PoleK::Skrot, "txtSkrótK", ""},
    {PoleK::Nazwa, "txtNazwiskoK", "Nazwa Firmy (Nazwisko)"},
    {PoleK::Imie, "txtImieK", "Nazwa Firmy c.d (Imie)"},
    {PoleK::Ulica, "txtUlicaK", "Ulica"},
    {PoleK::NrDomu, "txtNumerDomuK", "Numer domu"},
    {PoleK::Svat, "txtRodzajPlatnikaK", ""},
    {PoleK::Konto, "txtKonto1K", "Konto 1"},
    {PoleK::Konto2, "txtKonto2K", "Konto 2"},
    {PoleK::Nip, "txtNIPpesK", "Nip "},
    {PoleK::Wojewodztwo, "txtWOJK", "Wojewód."},
    {PoleK::Powiat, "txtPowK", "Powiat"},
    {PoleK::NrLokalu, "txtlokK", "Nr Lokalu"},
    {PoleK::Poczta, "txtPocztK", "Poczta"},
    {PoleK::Miejscowosc, "txtMiejscK", "Miejscowość"},
    {PoleK::Gmina, "txtGMINK", "Gmina "},
    {PoleK::Regon, "txtRegonK", "Regon / Pesel"},
    {PoleK::Telefon, "txtTelK", "Telefon"},
    {PoleK::Mail, "txtMailK", "Mail"},
    {PoleK::WWW, "txtWWWK", "WWW"},
    {PoleK::Uwagi, "txtUwagiK", "Uwagi"},
    {PoleK::KodIden, "txtKodKontrahenta", "Kod Iden kontrahenta"},
};

// Enter in these boxes moves on along the chain and is dropped; the last one leads to the save button.
constexpr PoleK LancuchEnter[] = {PoleK::Skrot, PoleK::Svat,   PoleK::Nazwa,   PoleK::Imie,
                                  PoleK::Nip,   PoleK::Kod,    PoleK::Poczta,  PoleK::Miejscowosc,
                                  PoleK::Ulica, PoleK::NrDomu, PoleK::NrLokalu};
// Typing in these shows the save button again.
constexpr PoleK PokazujaZapis[] = {PoleK::Skrot, PoleK::Nazwa, PoleK::Imie, PoleK::Nip};

const QString OpisRodzajuPlatnika =
    QStringLiteral("Rodzaj płatnika  VAT  (V=Vat czynny  ,R= Faktura rolnicza , U=Nie vatowiec, O= VAT "
                   "Odwrócony) S=SplitPayment");

QLabel* Etykieta(const char* tekst) {
    return new QLabel(QString::fromUtf8(tekst));
}

// A failed save: what failed and where, as the card reports it; damage of the register by its line.
std::function<void(const BladPliku&)> ZglosBladZapisu(int krok) {
    return [krok](const BladPliku& b) {
        MsgBox(OpisBleduPliku(b).value_or(QStringLiteral("Bład nr %1 w linii %2").arg(b.numer()).arg(krok)));
    };
}
} // namespace

void OtworzKarteKontrahenta(qint16 tryb) {
    Zm().TrybKarty = tryb;
    RejestrOkien::Zwolnij<frmFirmaKontrahenta>();
    RejestrOkien::Pokaz<frmFirmaKontrahenta>();
}

frmFirmaKontrahenta::frmFirmaKontrahenta(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmFirmaKontrahenta"));
    setWindowTitle(QStringLiteral("Firma Kontrahenta"));
    zbudujOkno();
}

void frmFirmaKontrahenta::zbudujOkno() {
    for (const OpisPola& o : Pola) {
        auto* p = new PoleTekstowe(this);
        p->setObjectName(QString::fromUtf8(o.nazwa));
        pola_[o.pole] = p;
    }
    const auto pole = [this](PoleK p) { return pola_.at(p); };
    const auto dodatkowe = [this](const char* nazwa) {
        auto* p = new PoleTekstowe(this);
        p->setObjectName(QString::fromUtf8(nazwa));
        return p;
    };
    txtFaxK = dodatkowe("txtFaxK");
    txtKomorkaK = dodatkowe("txtKomorkaK");
    txtZEU = dodatkowe("txtZEU");
    txtZEU->setToolTip(QStringLiteral("Jezeli Kontrahent z EU to wpisz symbol państwa"));
    txtZEU->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 14);

    const int cyfra = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    pole(PoleK::Kod)->setMaximumWidth(cyfra * 8 + 14);
    pole(PoleK::Svat)->setMaximumWidth(cyfra * 3 + 14);
    pole(PoleK::Svat)->setToolTip(QStringLiteral("V=Vat,U= nie Vat,R=Rolnik"));
    for (PoleK konto : {PoleK::Konto, PoleK::Konto2})
        pole(konto)->setMinimumWidth(cyfra * 34);

    auto* frSkrot = new QGroupBox(QStringLiteral("Skrót nazwy kontrahenta"), this);
    auto* skrot = new QHBoxLayout(frSkrot);
    skrot->addWidget(pole(PoleK::Skrot));
    LbNrKol = new QLabel(this);
    LbNrKol->setObjectName(QStringLiteral("LbNrKol"));
    LbNrKol->setMinimumWidth(cyfra * 6);
    lbNazwaFirmyK = new QLabel(this);
    lbNazwaFirmyK->setObjectName(QStringLiteral("lbNazwaFirmyK"));
    QFont duza = lbNazwaFirmyK->font();
    duza.setBold(true);
    duza.setPointSize(duza.pointSize() + 3);
    lbNazwaFirmyK->setFont(duza);
    auto* gora = new QHBoxLayout;
    gora->addWidget(frSkrot, 2);
    gora->addWidget(Etykieta("NrKol"));
    gora->addWidget(LbNrKol);
    gora->addWidget(lbNazwaFirmyK, 3);

    auto* rodzaj = new QLabel(OpisRodzajuPlatnika, this);
    rodzaj->setWordWrap(true);
    rodzaj->setToolTip(QStringLiteral("N= nie upoważniony do wypłaty zasiłków ZUS , U = upoważniony R=Rolnik "
                                      "Ryczałtowy,S =Split Payment"));
    auto* platnik = new QHBoxLayout;
    platnik->addWidget(rodzaj, 1);
    platnik->addWidget(pole(PoleK::Svat));

    Option1 = new QRadioButton(QStringLiteral("Konto1"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Konto2"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    cmbWalutaKH = new QComboBox(this);
    cmbWalutaKH->setObjectName(QStringLiteral("cmbWalutaKH"));
    cmbWalutaKH->setEditable(true);
    cmbWalutaKH->addItems({WalutaDomyslna, QStringLiteral("EU")});

    const auto etykietaPola = [](PoleK p) {
        for (const OpisPola& o : Pola)
            if (o.pole == p) return Etykieta(o.etykieta);
        return Etykieta("");
    };
    auto* s = new QGridLayout;
    int w = 0;
    const auto dlugie = [&](PoleK p) {
        s->addWidget(etykietaPola(p), w, 0);
        s->addWidget(pole(p), w++, 1, 1, 3);
    };
    const auto para = [&](QWidget* e1, QWidget* p1, QWidget* e2, QWidget* p2) {
        s->addWidget(e1, w, 0);
        s->addWidget(p1, w, 1);
        s->addWidget(e2, w, 2);
        s->addWidget(p2, w++, 3);
    };
    const auto paraPol = [&](PoleK a, PoleK b) { para(etykietaPola(a), pole(a), etykietaPola(b), pole(b)); };
    dlugie(PoleK::Nazwa);
    dlugie(PoleK::Imie);
    paraPol(PoleK::Nip, PoleK::Regon);
    paraPol(PoleK::Kod, PoleK::Poczta);
    paraPol(PoleK::Miejscowosc, PoleK::Gmina);
    paraPol(PoleK::Ulica, PoleK::NrDomu);
    paraPol(PoleK::NrLokalu, PoleK::Powiat);
    paraPol(PoleK::Wojewodztwo, PoleK::KodIden);
    for (const auto& [p, opcja] : {std::pair{PoleK::Konto, Option1}, {PoleK::Konto2, Option2}}) {
        s->addWidget(etykietaPola(p), w, 0);
        auto* konto = new QHBoxLayout;
        konto->addWidget(pole(p), 1);
        if (p == PoleK::Konto) konto->addWidget(Etykieta("26"));
        konto->addWidget(opcja);
        s->addLayout(konto, w++, 1, 1, 3);
    }
    para(etykietaPola(PoleK::Telefon), pole(PoleK::Telefon), Etykieta("FAX"), txtFaxK);
    para(Etykieta("Komórka"), txtKomorkaK, etykietaPola(PoleK::Mail), pole(PoleK::Mail));
    auto* waluta = new QHBoxLayout;
    waluta->addWidget(cmbWalutaKH);
    waluta->addWidget(txtZEU);
    waluta->addStretch();
    s->addWidget(etykietaPola(PoleK::WWW), w, 0);
    s->addWidget(pole(PoleK::WWW), w, 1);
    s->addWidget(Etykieta("Waluta kontrahenta"), w, 2);
    s->addLayout(waluta, w++, 3);
    dlugie(PoleK::Uwagi);
    s->setColumnStretch(1, 1);
    s->setColumnStretch(3, 1);

    cmdZmianyK = new QPushButton(QStringLiteral("&Zapisz Zmiany"), this);
    cmdZmianyK->setObjectName(QStringLiteral("cmdZmianyK"));
    cmdZmianyK->setAutoDefault(true); // Enter on the button, at the end of the Enter chain, saves
    auto* cmdDoFakturyZakupu = new QPushButton(QStringLiteral("&Do przelewu"), this);
    cmdDoFakturyZakupu->setObjectName(QStringLiteral("cmdDoFakturyZakupu"));
    auto* cmdKoniecM = new QPushButton(QStringLiteral("&Koniec"), this);
    cmdKoniecM->setObjectName(QStringLiteral("cmdKoniecM"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(cmdZmianyK);
    przyciski->addWidget(cmdDoFakturyZakupu);
    przyciski->addStretch();
    przyciski->addWidget(cmdKoniecM);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(platnik);
    uklad->addLayout(s);
    uklad->addStretch();
    uklad->addLayout(przyciski);
    resize(880, sizeHint().height());

    // Tab follows the screen from the short name, the box a card is known by, row by row from the left.
    UstawKolejnoscTab({pole(PoleK::Skrot),
                       pole(PoleK::Svat),
                       pole(PoleK::Nazwa),
                       pole(PoleK::Imie),
                       pole(PoleK::Nip),
                       pole(PoleK::Regon),
                       pole(PoleK::Kod),
                       pole(PoleK::Poczta),
                       pole(PoleK::Miejscowosc),
                       pole(PoleK::Gmina),
                       pole(PoleK::Ulica),
                       pole(PoleK::NrDomu),
                       pole(PoleK::NrLokalu),
                       pole(PoleK::Powiat),
                       pole(PoleK::Wojewodztwo),
                       pole(PoleK::KodIden),
                       pole(PoleK::Konto),
                       Option1,
                       pole(PoleK::Konto2),
                       Option2,
                       pole(PoleK::Telefon),
                       txtFaxK,
                       txtKomorkaK,
                       pole(PoleK::Mail),
                       pole(PoleK::WWW),
                       cmbWalutaKH,
                       txtZEU,
                       pole(PoleK::Uwagi),
                       cmdZmianyK,
                       cmdDoFakturyZakupu,
                       cmdKoniecM});
    pole(PoleK::Skrot)->setFocus();

    connect(cmdZmianyK, &QPushButton::clicked, this, &frmFirmaKontrahenta::cmdZmianyK_Click);
    connect(cmdDoFakturyZakupu, &QPushButton::clicked, this, &frmFirmaKontrahenta::cmdDoFakturyZakupu_Click);
    connect(cmdKoniecM, &QPushButton::clicked, this, &frmFirmaKontrahenta::cmdKoniecM_Click);
    connect(pole(PoleK::Kod), &PoleTekstowe::Change, this, &frmFirmaKontrahenta::txtKODK_Change);
    connect(pole(PoleK::Svat), &PoleTekstowe::Change, this, &frmFirmaKontrahenta::txtRodzajPlatnikaK_Change);
    connect(pole(PoleK::Konto), &PoleTekstowe::Change, cmdZmianyK, &QPushButton::show);
    for (PoleK p : PokazujaZapis)
        connect(pole(p), &PoleTekstowe::KeyPress, cmdZmianyK, &QPushButton::show);
    for (size_t i = 0; i < std::size(LancuchEnter); ++i) {
        QWidget* nastepny =
            i + 1 < std::size(LancuchEnter) ? static_cast<QWidget*>(pole(LancuchEnter[i + 1])) : cmdZmianyK;
        connect(pole(LancuchEnter[i]), &PoleTekstowe::KeyPress, this, [nastepny](int& KeyAscii) {
            if (KeyAscii != Klawisz::Enter) return;
            KeyAscii = 0;
            nastepny->setFocus();
        });
    }
}

Kontrahent frmFirmaKontrahenta::wartosci() const {
    Kontrahent k;
    for (const auto& [p, pole] : pola_)
        k[p] = pole->text();
    k[PoleK::Waluta] = cmbWalutaKH->currentText();
    k[PoleK::NrKol] = LbNrKol->text();
    return k;
}

void frmFirmaKontrahenta::pokazWartosci(const Kontrahent& k) {
    for (const OpisPola& o : Pola)
        pola_.at(o.pole)->setText(o.pole == PoleK::Skrot ? WielkieLitery1250(k[o.pole]) : k[o.pole]);
    cmbWalutaKH->setCurrentText(k[PoleK::Waluta]);
}

// The card now holds this record: the edit key of the next save and the contractor in transit.
void frmFirmaKontrahenta::trzymaj(const Rekord& rekord) {
    zaladowany_ = Kontrahent(rekord);
    LbNrKol->setText((*zaladowany_)[PoleK::NrKol]);
    UstawKontrahentaWDrodze(*zaladowany_);
}

void frmFirmaKontrahenta::Form_Load() {
    StanWspolny& z = Zm();
    z.SciezkaKontrahentow = Sciezka(z.SciezkaDanych, NazwaPlikuKontrahentow);
    // 1.
    const frmKontrahenci::WierszListy lista = frmKontrahenci::KartaZListy();
    z.WybranyWiersz = qint16(std::min(lista.wiersz, int(std::numeric_limits<qint16>::max())));
    // 2.
    if (z.TrybKarty == TrybKartyNowy) {
        LbNrKol->setText(QString::number(lista.wierszy));
        return;
    }
    // 3. The record of the list's row: its number and its name, each compared on its own.
    const OdczytRekordow odczyt = CzytajKontrahentow(z.SciezkaKontrahentow);
    if (odczyt.blad == NrBledu::BrakPliku) {
        const Odpowiedz o = MsgBox(QStringLiteral("Nie znaleziono zbioru Wybrać! OK Zalozyc"), Ikona::Pytanie,
                                   Przyciski::OKAnuluj, QStringLiteral("Usuwa rekord !  "));
        // OK starts the register with this card's contractor.
        if (o == Odpowiedz::OK) {
            z.TrybKarty = TrybKartyNowy;
            LbNrKol->setText(QStringLiteral("1"));
        }
        return;
    }
    const qsizetype i = RekordWiersza(odczyt.rekordy, lista.wiersz, lista.nazwa);
    if (i < 0) {
        // 5.
        z.TrybKarty = TrybKartyEdycja;
        return;
    }
    // 4.
    pokazWartosci(Kontrahent(odczyt.rekordy[i]));
    Option1->setChecked(true);
    lbNazwaFirmyK->clear();
    trzymaj(odczyt.rekordy[i]);
}

void frmFirmaKontrahenta::cmdZmianyK_Click() {
    if (Zm().TrybKarty == TrybKartyNowy)
        zapiszNowego();
    else
        zapiszZmiany();
}

void frmFirmaKontrahenta::zapiszNowego() {
    StanWspolny& z = Zm();
    // 2-4. The boxes show what is written.
    const Kontrahent k = WartosciDoZapisu(wartosci(), true);
    pokazWartosci(k);
    // 5-7.
    Rekord zapisany;
    if (!ZapisZeZgloszeniem([&] { zapisany = DopiszNowegoKontrahenta(z.SciezkaKontrahentow, k); },
                            ZglosBladZapisu(0)))
        return;
    MsgBox(QStringLiteral(" Rekord ") + k[PoleK::Nazwa] +
               QStringLiteral(" został dopisany na końcu zbioru !"),
           Ikona::Informacja, Przyciski::OK, QStringLiteral("Posortuj kontrahentów"));
    // 8. From now on the card edits the record just written.
    z.TrybKarty = TrybKartyEdycja;
    trzymaj(zapisany);
    RejestrOkien::Zwolnij<frmKontrahenci>();
}

void frmFirmaKontrahenta::zapiszZmiany() {
    // 1-4. Only the record loaded, and only while the register still holds it as it was read.
    std::optional<Rekord> zapisany;
    if (zaladowany_) {
        const Kontrahent k = WartosciDoZapisu(wartosci(), false);
        pokazWartosci(k);
        if (!ZapisZeZgloszeniem(
                [&] { zapisany = ZapiszZmianyKontrahenta(Zm().SciezkaKontrahentow, *zaladowany_, k); },
                ZglosBladZapisu(2)))
            return;
    }
    if (!zapisany) {
        MsgBox(KontrahentZmienionyWZbiorze, Ikona::Wykrzyknik);
        return;
    }
    // 5-6.
    MsgBox(QStringLiteral("Zmiany zostały wprowadzone"), Ikona::Wykrzyknik);
    cmdZmianyK->hide();
    trzymaj(*zapisany);
    RejestrOkien::Zwolnij<frmKontrahenci>();
}

// WypelnijPrzelewZKontrahenta from the card: what the card shows; the bank, title and amount of the record
// it holds, none for a contractor not yet in the register.
void frmFirmaKontrahenta::cmdDoFakturyZakupu_Click() {
    const auto tekst = [this](PoleK p) { return pola_.at(p)->text(); };
    if (tekst(PoleK::Nazwa).isEmpty()) {
        MsgBox(QStringLiteral(" Brak nazwy kontrahenta lub konta nie możliwe wejscie przelewów "),
               Ikona::Krytyczna);
        return;
    }
    const StanWspolny& z = Zm();
    const Kontrahent rekord = zaladowany_.value_or(Kontrahent());
    using P = PolePrzelewu;
    const KontrahentDoPrzelewu k{{
                                     {P::Nazwa1K, tekst(PoleK::Nazwa)},
                                     {P::Nazwa2K, tekst(PoleK::Imie)},
                                     {P::SkrotK, WielkieLitery1250(tekst(PoleK::Skrot))},
                                     {P::KODK, tekst(PoleK::Kod)},
                                     {P::Poczta, tekst(PoleK::Poczta)},
                                     {P::AdresK, tekst(PoleK::Miejscowosc)},
                                     {P::UlicaK, tekst(PoleK::Ulica)},
                                     {P::NumerDomuK, tekst(PoleK::NrDomu)},
                                     {P::NrLok, tekst(PoleK::NrLokalu)},
                                     {P::BankK, rekord[PoleK::Bank]},
                                     {P::KontoK, tekst(PoleK::Konto)},
                                     {P::Tytulem1, rekord[PoleK::Tytul]},
                                     {P::KwotaK, rekord[PoleK::OstKwota]},
                                     {P::Rok, z.PodatekRok},
                                     {P::Okres, z.PodatekOkres},
                                     {P::NrOkresu, z.PodatekNrOkresu},
                                     {P::RodzKl, tekst(PoleK::Svat)},
                                     {P::NIPK, tekst(PoleK::Nip)},
                                     {P::NrKol, LbNrKol->text()},
                                     {P::NazwaFirmy, WielkieLitery1250(tekst(PoleK::Skrot))},
                                     {P::KodIden, tekst(PoleK::KodIden)},
                                 },
                                 zaladowany_};
    RejestrOkien::Okno<frmPrzelewB>().WypelnijPrzelewZKontrahenta(k);
    RejestrOkien::Zwolnij<frmKontrahenci>();
    Zwolnij();
    RejestrOkien::Pokaz<frmPrzelewB>();
}

void frmFirmaKontrahenta::cmdKoniecM_Click() {
    Zwolnij();
}

void frmFirmaKontrahenta::txtKODK_Change() {
    const QString kod = pola_.at(PoleK::Kod)->text();
    if (kod.size() != 6) return;
    MiejscowoscZKodu(kod);
    const StanWspolny& z = Zm();
    pola_.at(PoleK::Miejscowosc)->setText(z.Miejscowosc);
    pola_.at(PoleK::Poczta)->setText(z.Poczta);
    pola_.at(PoleK::Wojewodztwo)->setText(z.Wojewodztwo);
    pola_.at(PoleK::Powiat)->setText(z.Powiat);
    pola_.at(PoleK::Gmina)->setText(z.Gmina);
}

void frmFirmaKontrahenta::txtRodzajPlatnikaK_Change() {
    PoleTekstowe* p = pola_.at(PoleK::Svat);
    const int kursor = p->cursorPosition();
    p->setText(WielkieLitery1250(p->text()));
    p->setCursorPosition(kursor);
}
