#include "contractors/frmKontrahenci.h"

#include "contractors/KartaKontrahenta.h"
#include "contractors/KolumnyKontrahentow.h"
#include "contractors/KomunikatyKontrahentow.h"
#include "contractors/KontrahentWPrzelewie.h"
#include "contractors/SzukanieKontrahentow.h"
#include "contractors/frmFirmaKontrahenta.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/frmPrzelewB.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {
constexpr int OstatniaKolumna = 26;
constexpr int OstatniaKolumnaZnalezionego = 24;
constexpr int KolumnNaglowkaWyroznionych = 7;
constexpr quint32 Czerwony = 255;
constexpr quint32 JasnaZielen = 0xC0FFC0;

// The widest usual contents, so that no account, postal code or amount is cut on the screen: an account of
// the register may have up to 32 characters.
struct WzorKolumny {
    PoleK pole;
    const char* wzor;
};
constexpr WzorKolumny Wzory[] = {
    {PoleK::Konto, "00000000000000000000000000000000"},
    {PoleK::Kod, "00-000"},
    {PoleK::OstKwota, "00000000,00"},
    {PoleK::Nip, "000-000-00-00"},
};

QString Wzor(PoleK pole) {
    for (const WzorKolumny& w : Wzory)
        if (w.pole == pole) return QString::fromUtf8(w.wzor);
    return {};
}

bool wczytywanieBezPytan = false; // KartaZListy loads the list unseen
} // namespace

frmKontrahenci::frmKontrahenci(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmKontrahenci"));
    setWindowTitle(QStringLiteral("Kontrahenci"));
    zbudujOkno();
}

void frmKontrahenci::zbudujOkno() {
    MSFlexGrid4 = new SiatkaWirtualna(this);
    MSFlexGrid4->setObjectName(QStringLiteral("MSFlexGrid4"));

    struct Przycisk {
        const char* nazwa;
        const char* podpis;
        void (frmKontrahenci::*obsluga)();
    };
    static const Przycisk Przyciski[] = {
        {"cmdZakup", "&Do przelewu", &frmKontrahenci::cmdZakup_Click},
        {"cmdZnajdzK", "z&Najdź", &frmKontrahenci::cmdZnajdzK_Click},
        {"cmdDodajK", "&Dopisz", &frmKontrahenci::cmdDodajK_Click},
        {"cmdEdytuj", "&Edytuj", &frmKontrahenci::cmdEdytuj_Click},
        {"cmdUsun", "&Usuń", &frmKontrahenci::cmdUsun_Click},
        {"CmdSortowanie", "&Sortowanie", &frmKontrahenci::CmdSortowanie_Click},
        {"cmdUsunPodwojne", "Usuń podwójne wpisy", &frmKontrahenci::cmdUsunPodwojne_Click},
        {"cmdPobierzKontrahentow", "Dodaj kontrahentow z Kolmar",
         &frmKontrahenci::cmdPobierzKontrahentow_Click},
        {"cmdKoniec", "&Koniec", &frmKontrahenci::cmdKoniec_Click},
    };
    auto* przyciski = new QHBoxLayout;
    for (const Przycisk& p : Przyciski) {
        auto* b = new QPushButton(QString::fromUtf8(p.podpis), this);
        b->setObjectName(QString::fromUtf8(p.nazwa));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, p.obsluga);
        przyciski->addWidget(b);
    }
    przyciski->addStretch();

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(MSFlexGrid4, 1);
    uklad->addLayout(przyciski);
    resize(1260, 720);

    // 1. Columns, widths and headers are the window's design: an empty or missing register still shows them.
    MSFlexGrid4->setCols(int(KolumnyKontrahentow.size()));
    for (int k = 0; k < MSFlexGrid4->Cols(); ++k) {
        const KolumnaKontrahentow& kolumna = KolumnyKontrahentow[size_t(k)];
        MSFlexGrid4->setNaglowek(k, NazwaPola(kolumna.pole));
        MSFlexGrid4->setColWidth(k, kolumna.szerokosc, Wzor(kolumna.pole));
        if (kolumna.pole == PoleK::NrKol || kolumna.pole == PoleK::OstKwota)
            MSFlexGrid4->setColAlignment(k, Wyrownanie::DoPrawej);
    }
    for (int k = 0; k < KolumnNaglowkaWyroznionych; ++k) {
        MSFlexGrid4->setCellFontBold(0, k, true);
        MSFlexGrid4->setCellForeColor(0, k, Czerwony);
        MSFlexGrid4->setCellAlignment(0, k, Wyrownanie::DoSrodka);
    }

    connect(MSFlexGrid4, &SiatkaWirtualna::Click, this, &frmKontrahenci::MSFlexGrid4_Click);
    connect(MSFlexGrid4, &SiatkaWirtualna::EnterWcisniety, this, &frmKontrahenci::MSFlexGrid4_Enter);
    connect(MSFlexGrid4, &SiatkaWirtualna::ZmianaKomorki, this, &frmKontrahenci::MSFlexGrid4_RowColChange);
}

void frmKontrahenci::Form_Load() {
    wczytaj(!wczytywanieBezPytan);
}

void frmKontrahenci::wczytaj(bool pytaj) {
    StanWspolny& z = Zm();
    z.SciezkaKontrahentow = Sciezka(z.SciezkaDanych, NazwaPlikuKontrahentow);
    // 2. Damage ends the reading: the complete records before it are shown, and the user is told once,
    // unless the list is loaded unseen for the card (it is read again before it is shown).
    QByteArray dane;
    QList<MiejsceElementu> miejsca;
    OdczytRekordow odczyt = CzytajKontrahentow(z.SciezkaKontrahentow, dane, miejsca);
    if (!wczytywanieBezPytan) ZglosUcietaListe(odczyt, z.SciezkaKontrahentow);
    rekordy_ = std::move(odczyt.rekordy);
    komorki_ = KomorkiKontrahentow(rekordy_, std::move(dane), std::move(miejsca));
    MSFlexGrid4->UstawWiersze(int(rekordy_.size()),
                              [this](int w, int k) { return TekstKomorki(rekordy_[w - 1], k); });
    // 3. Not a choice of the user's: nothing is marked.
    if (!rekordy_.isEmpty()) {
        const QScopedValueRollback bezZnakow(wczytywanie_, true);
        MSFlexGrid4->Zaznacz(1, 0, 1, OstatniaKolumna);
    }
    zapamietajWybor();
    // 4.
    if (odczyt.blad == NrBledu::BrakPliku && pytaj) {
        const Odpowiedz o =
            MsgBox(QStringLiteral("Nie znaleziono zbioru Kontrahentow! Ok=Założyć - No = pobrac "
                                  "ze zbioru DOS"),
                   Ikona::Pytanie, Przyciski::OKAnuluj, QStringLiteral("Dodaje rekord!  "));
        if (o == Odpowiedz::OK) OtworzKarteKontrahenta(TrybKartyNowy);
    }
}

frmKontrahenci& frmKontrahenci::zaladujNiewidoczne() {
    if (!RejestrOkien::CzyZaladowane<frmKontrahenci>()) {
        const QScopedValueRollback bezPytan(wczytywanieBezPytan, true);
        return RejestrOkien::Zaladuj<frmKontrahenci>();
    }
    return RejestrOkien::Okno<frmKontrahenci>();
}

frmKontrahenci::WierszListy frmKontrahenci::KartaZListy() {
    const frmKontrahenci& lista = zaladujNiewidoczne();
    WierszListy w;
    w.wiersz = lista.biezacyWiersz();
    w.wierszy = lista.MSFlexGrid4->Rows();
    if (w.wiersz > 0) w.nazwa = lista.MSFlexGrid4->TextMatrix(w.wiersz, KolumnaNazwy);
    return w;
}

int frmKontrahenci::biezacyWiersz() const {
    return std::max(MSFlexGrid4->Row(), 0);
}

// The keys of the row chosen: taken afresh whenever the row changes, never left from an earlier opening.
void frmKontrahenci::zapamietajWybor() {
    StanWspolny& z = Zm();
    WybranyKontrahent = biezacyWiersz();
    z.WybranaNazwa =
        WybranyKontrahent > 0 ? MSFlexGrid4->TextMatrix(WybranyKontrahent, KolumnaNazwy) : QString();
    z.WybranySkrot =
        WybranyKontrahent > 0 ? MSFlexGrid4->TextMatrix(WybranyKontrahent, KolumnaSkrotu) : QString();
}

// The marks stay until the table is rebuilt or a search takes the bold away.
void frmKontrahenci::oznaczZaznaczenie() {
    const int w = MSFlexGrid4->Row();
    const int ws = MSFlexGrid4->RowSel();
    const int k = MSFlexGrid4->Col();
    const int ks = MSFlexGrid4->ColSel();
    if (w < 1 || ws < 1 || k < 0 || ks < 0) return;
    for (int r = std::min(w, ws); r <= std::max(w, ws); ++r)
        for (int c = std::min(k, ks); c <= std::max(k, ks); ++c) {
            MSFlexGrid4->setCellFontBold(r, c, true);
            MSFlexGrid4->setCellBackColor(r, c, JasnaZielen);
        }
}

void frmKontrahenci::MSFlexGrid4_Click() {
    const int w = MSFlexGrid4->MouseRow();
    if (w < 1) return;
    MSFlexGrid4->Zaznacz(w, MSFlexGrid4->MouseCol(), w, OstatniaKolumna);
    zapamietajWybor();
    oznaczZaznaczenie();
}

void frmKontrahenci::MSFlexGrid4_Enter() {
    const int w = MSFlexGrid4->Row();
    if (w < 1) return;
    MSFlexGrid4->Zaznacz(w, MSFlexGrid4->Col(), w, MSFlexGrid4->ColSel());
    zapamietajWybor();
    oznaczZaznaczenie();
}

void frmKontrahenci::MSFlexGrid4_RowColChange() {
    if (wczytywanie_) return;
    zapamietajWybor();
    oznaczZaznaczenie();
}

// Column by column, row by row: the first match is the row worked on, every match is marked.
void frmKontrahenci::cmdZnajdzK_Click() {
    // 1-2.
    const QString szukany =
        InputBox(
            QStringLiteral("Podaj dowolny ciąg znaków charakterystycznych dla kontrahenta np.NIP, ulica, "
                           "miejscowosc )"),
            QStringLiteral(" Szukanie kontrahenta "))
            .value_or(QString());
    if (szukany.isEmpty()) {
        MsgBox(QStringLiteral(" Nie wybrałeś słowa do wyszukania !?"));
        return;
    }
    // 3.
    MSFlexGrid4->UsunPogrubienie(1, OstatniaKolumna);
    // 4.
    const ZnalezieniKontrahenci znalezieni = SzukajKontrahentow(komorki_, szukany);
    for (int w : znalezieni.wiersze)
        MSFlexGrid4->setCellFontBold(w, 0, true);
    const int pierwszy = znalezieni.pierwszy;
    if (pierwszy > 0) {
        MSFlexGrid4->Zaznacz(pierwszy, 0, pierwszy, OstatniaKolumnaZnalezionego);
        oznaczZaznaczenie();
        MSFlexGrid4->setTopRow(pierwszy);
        zapamietajWybor();
        return;
    }
    // 5.
    if (MsgBox(QStringLiteral("Przejscie do dopisania kontrahenta = Tak , Wyjście = Nie ?"), Ikona::Krytyczna,
               Przyciski::TakNie, QStringLiteral("Nie znaleziono takiego rekordu !! "),
               2) == Odpowiedz::Tak) {
        OtworzKarteKontrahenta(TrybKartyNowy);
        Zwolnij();
    }
}

void frmKontrahenci::cmdDodajK_Click() {
    OtworzKarteKontrahenta(TrybKartyNowy);
}

void frmKontrahenci::cmdEdytuj_Click() {
    WybranyKontrahent = biezacyWiersz();
    OtworzKarteKontrahenta(TrybKartyEdycja);
}

void frmKontrahenci::cmdKoniec_Click() {
    Zwolnij();
}

// WypelnijPrzelewZKontrahenta from the list: the chosen row's own record, as long as the register still holds
// it as the row shows it.
void frmKontrahenci::cmdZakup_Click() {
    // 1.
    WybranyKontrahent = biezacyWiersz();
    if (WybranyKontrahent == 0) {
        MsgBox(QStringLiteral("Nie wybrałeś kontrahenta do wypisania faktury"), Ikona::Krytyczna,
               Przyciski::OK, QStringLiteral(" Błąd kardynalny !!"));
        return;
    }
    // 2.
    const OdczytRekordow odczyt = CzytajKontrahentow(Zm().SciezkaKontrahentow);
    if (odczyt.blad != 0 && odczyt.rekordy.size() < WybranyKontrahent) {
        ZglosBladRejestru(BladOdczytu(odczyt, Zm().SciezkaKontrahentow), 2);
        return;
    }
    // 3.
    const auto pasuje = [&](const Rekord& r) {
        return TekstKomorki(Pole(r, PoleK::Nazwa)) ==
                   MSFlexGrid4->TextMatrix(WybranyKontrahent, KolumnaNazwy) &&
               TekstKomorki(Pole(r, PoleK::Skrot)) ==
                   MSFlexGrid4->TextMatrix(WybranyKontrahent, KolumnaSkrotu);
    };
    if (WybranyKontrahent > odczyt.rekordy.size() || !pasuje(odczyt.rekordy[WybranyKontrahent - 1])) {
        MsgBox(QStringLiteral(" Nie wybrałeś kontrahenta do Przelewu "), Ikona::Krytyczna);
        return;
    }
    // 4-5.
    RejestrOkien::Okno<frmPrzelewB>().WypelnijPrzelewZKontrahenta(
        KontrahentZListy(odczyt.rekordy[WybranyKontrahent - 1]));
    Zwolnij();
    RejestrOkien::Pokaz<frmPrzelewB>();
}
