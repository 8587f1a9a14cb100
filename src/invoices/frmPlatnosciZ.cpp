/*
 * Builds the window of own payments from purchase invoices: a virtual list grid of invoices,
 * filter boxes and buttons, sort options, totals and a panel of transfers chosen for a package.
 * Every listing goes through listuj, which needs KolmarFirmy::ZeStanu, keeps the query in
 * zapytanie_ and passes CzytajListeFaktur's result to pokazListe. wybor_ then holds the list and
 * the chosen transfers, and pokazFaktury, pokazPrzelewy and pokazSumy redraw from it. pokazane_
 * holds the rows as shown; while it is empty the rows are read from the list itself, and pokazany
 * hides that choice. CmdFaktura hands the chosen invoice to frmKorektaFakturyZ through
 * Zm().WybranaFakturaZakupu.
 */
#include "invoices/frmPlatnosciZ.h"

#include "history/frmHistoria.h"
#include "invoices/frmKorektaFakturyZ.h"
#include "shared/DataDzis.h"
#include "shared/Komunikaty.h"
#include "shared/Kwota.h"
#include "shared/Sciezki.h"
#include "shared/Zegar.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

// The window, its load, the lists it shows, the sort options and the buttons that open other windows.

namespace {
// Colours are packed as BGR numbers, the form KolorZBGR and KolorBGR convert to and from palette
// colours.
constexpr quint32 Czarny = 0x000000;
constexpr quint32 Czerwony = 0x0000FF;

// The package grid's widths in twips, by column. Its columns are the transfer window's contents grid's, but
// its name column is as wide as the invoice list's above it, not the 3500 of the contents grid.
constexpr std::array<int, KolumnSiatkiPaczki> SzerokosciPrzelewow = {
    400,  3000, 2000, 2500, 950,  800,  1000, 4500, 900, 900,  900, 900, 900, 1100,
    1500, 600,  1500, 600,  1200, 2500, 1200, 600,  600, 1200, 800, 500, 500, 800};

// A plain caption label.
QLabel* Opis(const char* tekst, QWidget* rodzic) {
    return new QLabel(QString::fromUtf8(tekst), rodzic);
}

// A sunken panel that shows a value; its text can be selected with the mouse and copied.
QLabel* Wartosc(const char* nazwa, QWidget* rodzic) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromUtf8(nazwa));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Minimum width of the pattern text plus 16 pixels, e.g. "00-00-00000" for the date label.
void SzerokoscZnakow(QWidget* w, const QString& wzor) {
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(wzor) + 16);
}

// The header row of a grid: the columns from 0 to `ostatnia` centred in red, the gross amount's in bold.
template <class S> void Naglowek(S* s, int ostatnia, int brutto) {
    for (int c = 0; c <= ostatnia; ++c) {
        s->setCellAlignment(0, c, Wyrownanie::DoSrodka);
        // Bold is cleared over the whole range first, so only the gross column ends bold even when
        // it lies inside it.
        s->setCellFontBold(0, c, false);
        s->setCellForeColor(0, c, Czerwony);
    }
    // Both callers pass the gross column as the last one too, so it is the last centred column and
    // the only bold one.
    s->setCellFontBold(0, brutto, true);
}
} // namespace

frmPlatnosciZ::frmPlatnosciZ(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmPlatnosciZ"));
    setWindowTitle(QStringLiteral("Płatności własne z faktur zakupu"));
    // Must come before ustawSiatki, which works on the grids built here.
    zbudujOkno();
    ustawSiatki();
}

void frmPlatnosciZ::zbudujOkno() {
    Label13 = Wartosc("Label13", this);
    SzerokoscZnakow(Label13, QStringLiteral("00-00-00000"));
    lbSciezkadoKolmar = Wartosc("lbSciezkadoKolmar", this);
    // Ignored horizontal size policy: a long Kolmar path is cut off instead of widening the
    // window.
    lbSciezkadoKolmar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* gora = new QHBoxLayout;
    gora->addWidget(Opis("Data Akt", this));
    gora->addWidget(Label13);
    gora->addSpacing(16);
    gora->addWidget(Opis("Ścieżka do Kolmar", this));
    gora->addWidget(lbSciezkadoKolmar, 1);

    // This grid takes its cell texts from the callback given to UstawWiersze rather than from text
    // stored in each cell.
    MSFlexGrid11 = new SiatkaWirtualna(this);
    MSFlexGrid11->setObjectName(QStringLiteral("MSFlexGrid11"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(
        przycisk(this, "CmdFaktura", "&Wyświetl wybraną fakturę", &frmPlatnosciZ::CmdFaktura_Click));
    przyciski->addWidget(przycisk(this, "cmdHistoriaPrzelewow", "&Historia przelewów",
                                  &frmPlatnosciZ::cmdHistoriaPrzelewow_Click));
    przyciski->addStretch();
    przyciski->addWidget(przycisk(this, "cmdKoniec", "&Koniec", &frmPlatnosciZ::cmdKoniec_Click));

    auto* srodek = new QHBoxLayout;
    srodek->addLayout(zbudujFiltry(), 1);
    srodek->addLayout(zbudujSumy());

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->addLayout(gora);
    // Stretch 3 against the package panel's 2: the invoice list gets three fifths of spare height.
    uklad->addWidget(MSFlexGrid11, 3);
    uklad->addLayout(srodek);
    uklad->addWidget(zbudujPaczke(), 2);
    uklad->addLayout(przyciski);
    resize(1270, 780);

    // Clicks in the list go to MSFlexGrid11_Click.
    connect(MSFlexGrid11, &SiatkaWirtualna::Click, this, &frmPlatnosciZ::MSFlexGrid11_Click);
}

// Buttons are not auto-default, so Enter in a box never presses one; clicked goes to the given
// member handler.
QPushButton* frmPlatnosciZ::przycisk(QWidget* rodzic, const char* nazwa, const char* napis,
                                     void (frmPlatnosciZ::*obsluga)()) {
    auto* b = new QPushButton(QString::fromUtf8(napis), rodzic);
    b->setObjectName(QString::fromUtf8(nazwa));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, obsluga);
    return b;
}

QLayout* frmPlatnosciZ::zbudujFiltry() {
    const auto pole = [this](const char* nazwa, const QString& wzor) {
        auto* p = new PoleTekstowe(this);
        p->setObjectName(QString::fromUtf8(nazwa));
        p->setFixedWidth(p->fontMetrics().horizontalAdvance(wzor) + 16);
        return p;
    };
    // Widths are fixed from pattern texts: six digits for the year, four for the month box, twelve
    // wide letters for the search word.
    txtRokFr = pole("txtRokFr", QStringLiteral("000000"));
    txtMiesiacZ = pole("txtMiesiacZ", QStringLiteral("0000"));
    txtSlowo = pole("txtSlowo", QStringLiteral("WWWWWWWWWWWW"));
    cmbMiesiacFr = new QComboBox(this);
    cmbMiesiacFr->setObjectName(QStringLiteral("cmbMiesiacFr"));
    cmbMiesiacFr->setEditable(true);
    // Items 01 to 12, padded to two digits with '0', e.g. 3 becomes "03"; the combo is editable,
    // so other text can be typed.
    for (int m = 1; m <= 12; ++m)
        cmbMiesiacFr->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    // Starts at 01 only until Form_Load sets today's month.
    cmbMiesiacFr->setCurrentText(QStringLiteral("01"));

    auto* sortuj = new QGroupBox(QStringLiteral("&Sortuj według"), this);
    sortuj->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("Daty &Zakupu"), sortuj);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Terminu &Płatności"), sortuj);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* opcje = new QVBoxLayout(sortuj);
    opcje->addWidget(Option1);
    opcje->addWidget(Option2);
    connect(Option1, &QRadioButton::clicked, this, &frmPlatnosciZ::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmPlatnosciZ::Option2_Click);

    // Each box under its hint, each button beside the boxes it reads.
    auto* filtry = new QGridLayout;
    // Row 0 holds hints, rows 1 and 2 the boxes and buttons; the sort group spans all three rows
    // in column 5, and column 6 stretches so spare width falls to the right.
    filtry->addWidget(Opis("RRRR", this), 0, 0);
    filtry->addWidget(txtRokFr, 1, 0);
    filtry->addWidget(Opis("mm", this), 0, 1);
    filtry->addWidget(cmbMiesiacFr, 1, 1);
    filtry->addWidget(przycisk(this, "cmdZmiany", "&Pokaż tylko miesiąc ", &frmPlatnosciZ::cmdZmiany_Click),
                      1, 2);
    filtry->addWidget(przycisk(this, "cmdNaDzis", "&NaDziś", &frmPlatnosciZ::cmdNaDzis_Click), 1, 3);
    filtry->addWidget(Opis("od", this), 2, 0, Qt::AlignRight);
    filtry->addWidget(txtMiesiacZ, 2, 1);
    filtry->addWidget(przycisk(this, "cmdWszystkie", "&Wszystkie", &frmPlatnosciZ::cmdWszystkie_Click), 2, 2);
    filtry->addWidget(przycisk(this, "CmdTylkoNieSplacone", "&Tylko niespłacone",
                               &frmPlatnosciZ::CmdTylkoNieSplacone_Click),
                      2, 3);
    filtry->addWidget(txtSlowo, 1, 4);
    filtry->addWidget(przycisk(this, "cmdTylkoKontrahent", "&Tylko wybrany kontrahent",
                               &frmPlatnosciZ::cmdTylkoKontrahent_Click),
                      2, 4);
    filtry->addWidget(sortuj, 0, 5, 3, 1);
    filtry->setColumnStretch(6, 1);
    return filtry;
}

QLayout* frmPlatnosciZ::zbudujSumy() {
    const struct {
        QLabel** etykieta;
        const char* nazwa;
        const char* podpis;
    } sumy[] = {
        {&LbRazemNetto, "LbRazemNetto", "Netto zakupu"},    {&lbRazemVat, "lbRazemVat", " VAT zakupu"},
        {&lbRazemBrutto, "lbRazemBrutto", "Brutto zakupu"}, {&lbWplaty, "lbWplaty", "Spłacono"},
        {&lbZadluzenie, "lbZadluzenie", "Do spłaty"},
    };
    auto* uklad = new QGridLayout;
    // Five totals; each column has the value panel in row 0 and its caption below it in row 1.
    for (int i = 0; i < 5; ++i) {
        *sumy[i].etykieta = Wartosc(sumy[i].nazwa, this);
        (*sumy[i].etykieta)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Fits "-99999999,99" plus 16 pixels.
        SzerokoscZnakow(*sumy[i].etykieta, QStringLiteral("-99999999,99"));
        uklad->addWidget(*sumy[i].etykieta, 0, i);
        uklad->addWidget(Opis(sumy[i].podpis, this), 1, i, Qt::AlignHCenter | Qt::AlignTop);
    }
    return uklad;
}

QGroupBox* frmPlatnosciZ::zbudujPaczke() {
    framePrzelewyDoPaczki = new QGroupBox(QStringLiteral("Przelewy do paczki"), this);
    framePrzelewyDoPaczki->setObjectName(QStringLiteral("framePrzelewyDoPaczki"));
    MSFlexGrid1 = new Siatka(framePrzelewyDoPaczki);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    txtRazemKwota = new PoleTekstowe(framePrzelewyDoPaczki);
    txtRazemKwota->setObjectName(QStringLiteral("txtRazemKwota"));
    // Read-only: pokazSumy fills it with the package sum from wybor_.
    txtRazemKwota->setReadOnly(true);
    txtRazemKwota->setAlignment(Qt::AlignRight);
    txtRazemKwota->setFixedWidth(
        txtRazemKwota->fontMetrics().horizontalAdvance(QStringLiteral("9999999999,99")) + 16);

    auto* dol = new QHBoxLayout;
    dol->addWidget(Opis("Kwota paczki Razem ", framePrzelewyDoPaczki));
    dol->addWidget(txtRazemKwota);
    dol->addStretch();
    dol->addWidget(przycisk(framePrzelewyDoPaczki, "cmdUsunPlatnosc", "&Usuń Przelew",
                            &frmPlatnosciZ::cmdUsunPlatnosc_Click));
    dol->addWidget(przycisk(framePrzelewyDoPaczki, "cmdZapiszPaczke", "&Zapisz Paczkę",
                            &frmPlatnosciZ::cmdZapiszPaczke_Click));
    dol->addWidget(przycisk(framePrzelewyDoPaczki, "cmdDoPrzelewu", "&Przenieś paczkę do Ecorponet",
                            &frmPlatnosciZ::cmdDoPrzelewu_Click));
    auto* uklad = new QVBoxLayout(framePrzelewyDoPaczki);
    uklad->addWidget(MSFlexGrid1, 1);
    uklad->addLayout(dol);
    return framePrzelewyDoPaczki;
}

void frmPlatnosciZ::ustawSiatki() {
    MSFlexGrid11->setCols(KolumnListyFaktur);
    for (int c = 0; c < KolumnListyFaktur; ++c) {
        // Headers and widths come from KolumnyListyFaktur, one entry per column up to
        // KolumnListyFaktur.
        MSFlexGrid11->setNaglowek(c, NaglowekKolumnyFaktur(c));
        MSFlexGrid11->setColWidth(c, KolumnyListyFaktur[c].szerokosc,
                                  QString::fromUtf8(KolumnyListyFaktur[c].wzor));
    }
    Naglowek(MSFlexGrid11, FakturaKwotaB, FakturaKwotaB);
    // Row number and amount columns right-aligned.
    for (int c : {FakturaNrKol, FakturaKwotaN, FakturaVat, FakturaKwotaB, FakturaSplacono, FakturaDoSplaty})
        MSFlexGrid11->setColAlignment(c, Wyrownanie::DoPrawej);
    MSFlexGrid1->setCols(KolumnSiatkiPaczki);
    for (int c = 0; c < KolumnSiatkiPaczki; ++c) {
        MSFlexGrid1->setTextMatrix(0, c, NaglowekKolumnyPaczki(c));
        // SzerokosciPrzelewow has exactly KolumnSiatkiPaczki entries by its type, so every column
        // gets a width.
        MSFlexGrid1->setColWidth(c, SzerokosciPrzelewow[size_t(c)]);
    }
    Naglowek(MSFlexGrid1, KolumnaPolaPaczki(PaczkaKwotaB), KolumnaPolaPaczki(PaczkaKwotaB));
    // Account, house number, code, bank, NIP and identifying code are left-aligned as texts,
    // though they hold digits.
    for (PolePaczki pole : {PaczkaKonto, PaczkaNrDomu, PaczkaKod, PaczkaBank, PaczkaNip, PaczkaKodIden})
        MSFlexGrid1->setColAlignment(KolumnaPolaPaczki(pole), Wyrownanie::DoLewej);
}

void frmPlatnosciZ::Form_Load() {
    StanWspolny& z = Zm();
    // 1-3. Today afresh from the clock; the year and month listed are today's.
    z.DataDzis = DataDzisTekst();
    // dzis_ is read once here; the first listing and the year and month boxes use it. Label13
    // shows DataPrzelewu, not today.
    dzis_ = DataDzis();
    z.DataRMD = dzis_.toString(QStringLiteral("yyyyMMdd"));
    Label13->setText(z.DataPrzelewu);
    txtRokFr->setText(dzis_.toString(QStringLiteral("yyyy")));
    txtMiesiacZ->setText(dzis_.toString(QStringLiteral("MM")));
    lbSciezkadoKolmar->setText(z.SciezkaKolmar);
    cmbMiesiacFr->setCurrentText(dzis_.toString(QStringLiteral("MM")));
    // 6-9.
    z.SciezkaKolmarDane = z.SciezkaKolmar;
    // The first listing is Otwarcie for today's year and month, with today's date and an empty
    // last field.
    listuj({RodzajListy::Otwarcie, dzis_.year(), dzis_.month(), dzis_, {}});
}

void frmPlatnosciZ::listuj(const ZapytanieListy& zapytanie) {
    const std::optional<KolmarFirmy> kolmar = dostepDoKolmar();
    // zapytanie_ changes only when access succeeds, so a refused listing keeps the previous query.
    if (!kolmar) return;
    zapytanie_ = zapytanie;
    pokazListe(CzytajListeFaktur(*kolmar, zapytanie));
}

std::optional<KolmarFirmy> frmPlatnosciZ::dostepDoKolmar() const {
    std::optional<KolmarFirmy> kolmar = KolmarFirmy::ZeStanu();
    if (!kolmar) MsgBox(KomunikatBrakuDostepuDoKolmar());
    return kolmar;
}

std::optional<int> frmPlatnosciZ::rokZOkna() const {
    const QString rok = txtRokFr->text().trimmed();
    // The trimmed text is checked, but the message quotes it as typed; on failure focus goes back
    // to the year box and callers get no year.
    if (PoprawnyRok(rok)) return rok.toInt();
    MsgBox(QStringLiteral(" Źle wpisany rok \"%1\" - wpisz go jako rrrr !").arg(txtRokFr->text()),
           Ikona::Krytyczna, Przyciski::OK, QStringLiteral("Błąd !"));
    txtRokFr->setFocus();
    return std::nullopt;
}

void frmPlatnosciZ::pokazListe(ListaFaktur lista) {
    // Both descriptions are taken before the list is moved into wybor_, since lista is not used
    // after the move.
    const QString przerwanie = OpisPrzerwaniaListy(lista);
    const QString pominiete = OpisPominietychFaktur(lista);
    wybor_.ustawListe(std::move(lista));
    pokazFaktury();
    // Messages come after the grid is redrawn, so the rows read before an interruption are already
    // visible.
    if (!przerwanie.isEmpty()) MsgBox(przerwanie, Ikona::Krytyczna);
    if (!pominiete.isEmpty()) MsgBox(pominiete, Ikona::Wykrzyknik);
}

void frmPlatnosciZ::pokazFaktury() {
    pokazane_.clear();
    const qsizetype wierszy = wybor_.lista().wiersze.size();
    // pokazane_ is filled only while transfers are chosen; otherwise pokazany reads the list rows
    // directly and nothing is copied.
    if (wybor_.przelewow() > 0) {
        pokazane_.reserve(wierszy);
        for (qsizetype i = 0; i < wierszy; ++i)
            pokazane_.append(wybor_.wierszFaktury(i));
    }
    // A tab in Kolmar's text shows as a blank; the text itself stays as read.
    MSFlexGrid11->UstawWiersze(int(wierszy), [this](int w, int k) {
        // The callback's row counts from 1 below the header, so grid row 1 shows list row 0.
        return QString(pokazany(w).komorki[k]).replace(QLatin1Char('\t'), QLatin1Char(' '));
    });
    for (qsizetype i = 0; i < wierszy; ++i)
        koloruj(int(i) + 1);
    pokazSumy();
}

const WierszFaktury& frmPlatnosciZ::pokazany(int wiersz) const {
    // wiersz counts from 1 as in the grid; pokazane_, once filled, has one entry per list row.
    return pokazane_.isEmpty() ? wybor_.lista().wiersze[wiersz - 1] : pokazane_[wiersz - 1];
}

void frmPlatnosciZ::koloruj(int wiersz) {
    for (const KolorKomorek& k : pokazany(wiersz).kolory) {
        // Each range is inclusive, so od 2 and doKolumny 4 colour columns 2, 3 and 4, with black
        // text.
        for (int c = k.od; c <= k.doKolumny; ++c) {
            MSFlexGrid11->setCellBackColor(wiersz, c, k.kolor);
            MSFlexGrid11->setCellForeColor(wiersz, c, Czarny);
        }
    }
}

void frmPlatnosciZ::pokazWierszFaktury(int wiersz) {
    // Ignores the header row and rows past the grid's end.
    if (wiersz < 1 || wiersz >= MSFlexGrid11->Rows()) return;
    // The first single-row refresh copies all list rows, so every other row keeps showing as
    // before.
    if (pokazane_.isEmpty()) pokazane_ = wybor_.lista().wiersze;
    pokazane_[wiersz - 1] = wybor_.wierszFaktury(wiersz - 1);
    const quint32 tlo = KolorBGR(MSFlexGrid11->palette().color(QPalette::Base));
    const quint32 tekst = KolorBGR(MSFlexGrid11->palette().color(QPalette::Text));
    // Columns from 1 are reset to the grid's palette colours first, so a range no longer in kolory
    // disappears; column 0 is not touched.
    for (int c = 1; c < KolumnListyFaktur; ++c) {
        MSFlexGrid11->setCellBackColor(wiersz, c, tlo);
        MSFlexGrid11->setCellForeColor(wiersz, c, tekst);
    }
    koloruj(wiersz);
}

// Grid row of the first list row from that file, counted from 1; 0, the header row, when no row
// has it.
int frmPlatnosciZ::wierszFakturyPliku(const QString& plik) const {
    const QList<WierszFaktury>& wiersze = wybor_.lista().wiersze;
    for (qsizetype i = 0; i < wiersze.size(); ++i)
        if (wiersze[i].plik == plik) return int(i) + 1;
    return 0;
}

void frmPlatnosciZ::pokazPrzelewy() {
    // Cleared down to the header, then one row per chosen transfer, numbered from 1, with the paid
    // column green under black text.
    MSFlexGrid1->WyczyscDoNaglowka();
    const int kolumnaSplacono = KolumnaPolaPaczki(PaczkaSplacono);
    for (qsizetype i = 0; i < wybor_.przelewow(); ++i) {
        MSFlexGrid1->AddItem(WierszSiatkiPaczki(wybor_.przelew(i), int(i) + 1));
        MSFlexGrid1->setCellBackColor(int(i) + 1, kolumnaSplacono, KoloryFaktur::Zielony);
        MSFlexGrid1->setCellForeColor(int(i) + 1, kolumnaSplacono, Czarny);
    }
}

void frmPlatnosciZ::pokazSumy() {
    LbRazemNetto->setText(wybor_.tekstSumy(SumyListyFaktur::Netto));
    lbRazemVat->setText(wybor_.tekstSumy(SumyListyFaktur::Vat));
    lbRazemBrutto->setText(wybor_.tekstSumy(SumyListyFaktur::Brutto));
    lbWplaty->setText(wybor_.tekstSumy(SumyListyFaktur::Splacono));
    lbZadluzenie->setText(wybor_.tekstSumy(SumyListyFaktur::DoSplaty));
    // KwotaNajkrotsza gives the package sum's text; the other five totals come as texts from
    // wybor_.
    txtRazemKwota->setText(KwotaNajkrotsza(wybor_.sumaPaczki()));
}

void frmPlatnosciZ::Option1_Click() {
    sortuj(FakturaDataZakupu);
}

void frmPlatnosciZ::Option2_Click() {
    sortuj(FakturaTermin);
}

void frmPlatnosciZ::sortuj(int kolumna) {
    // An empty list is left alone: nothing is sorted and the selection is not changed.
    if (wybor_.lista().wiersze.isEmpty()) return;
    SortujListeFaktur(wybor_.lista(), kolumna);
    pokazFaktury();
    // The sorted column stays selected, in red.
    QPalette paleta = MSFlexGrid11->palette();
    paleta.setColor(QPalette::Highlight, KolorZBGR(Czerwony));
    paleta.setColor(QPalette::HighlightedText, KolorZBGR(Czarny));
    MSFlexGrid11->setPalette(paleta);
    // Selects the sorted column from row 1 to the last row, leaving the header out.
    MSFlexGrid11->Zaznacz(1, kolumna, MSFlexGrid11->Rows() - 1, kolumna);
}

void frmPlatnosciZ::CmdFaktura_Click() {
    const int wiersz = MSFlexGrid11->Row();
    // Row below 1 is the header, so no invoice is chosen and nothing opens.
    if (wiersz < 1) return;
    // This column's text is the number frmKorektaFakturyZ::Form_Load reads the invoice by.
    Zm().WybranaFakturaZakupu = MSFlexGrid11->TextMatrix(wiersz, FakturaNrKolFakt);
    // The view shows the invoice chosen now, also when it is open already.
    RejestrOkien::Zwolnij<frmKorektaFakturyZ>();
    RejestrOkien::Pokaz<frmKorektaFakturyZ>();
}

void frmPlatnosciZ::cmdHistoriaPrzelewow_Click() {
    // Opens the transfer history window through RejestrOkien.
    RejestrOkien::Pokaz<frmHistoria>();
}

void frmPlatnosciZ::cmdKoniec_Click() {
    // Koniec closes the window through Zwolnij from OknoBazowe.
    Zwolnij();
}
