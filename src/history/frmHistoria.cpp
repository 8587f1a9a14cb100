/*
 * Builds the history window and shows a history listing in its grid, with the total paid. The
 * constructor lays out the grid, total label, filter and year boxes, archive list and buttons.
 * Form_Load then sets the grid header and shows the current or the older history file, chosen by
 * today's date. PokazListe keeps the listing in lista_, the file shown in pokazany_ and the total
 * in suma_, and the grid draws its cells from lista_ only when they are shown. The button handlers
 * rely on these members and on Zm().WierszHistorii, which WyczyscListe resets together with them.
 */
#include "history/frmHistoria.h"

#include "shared/BladPliku.h"
#include "shared/DataDzis.h"
#include "shared/Komunikaty.h"
#include "shared/KwotaGrupowana.h"
#include "shared/LiniePliku.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/ZapisSekwencyjny.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Program.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/PlikHistorii.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The window, its load, the list it shows and its close.

namespace {
constexpr quint32 Czarny = 0x000000;
constexpr quint32 Czerwony = 0x0000FF;
constexpr quint32 Zielony = 0x00FF00;
constexpr quint32 JasnoCzerwony = 0xC0C0FF; // RGB 255, 192, 192

const QString WybierzFirme = QStringLiteral(" Wybierz firme w Moja firma !");
const QString ZlaData = QStringLiteral(" Źle wpisana data \"%1\" - wpisz ją jako dd-mm-rrrr !");
const QString TytulBledu = QStringLiteral("Błąd");
const QString TytulZlejDaty = QStringLiteral("Błąd !");
constexpr int KrokListy = 3; // reading the file, in the load and in the filtered view

QLabel* Etykieta(const char* tekst, QWidget* rodzic) {
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    return l;
}
} // namespace

frmHistoria::frmHistoria(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmHistoria"));
    setWindowTitle(QStringLiteral("Historia"));
    zbudujOkno();
}

void frmHistoria::zbudujOkno() {
    auto* tytul = new QLabel(QStringLiteral("Historia przelewów"), this);
    tytul->setObjectName(QStringLiteral("Label1"));
    QFont duza = tytul->font();
    // The title is one and a half times the window's font size, in bold.
    duza.setPointSizeF(duza.pointSizeF() * 1.5);
    duza.setBold(true);
    tytul->setFont(duza);

    MSFlexGrid1 = new SiatkaWirtualna(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));

    LbKwotaRazem = new QLabel(this);
    LbKwotaRazem->setObjectName(QStringLiteral("LbKwotaRazem"));
    LbKwotaRazem->setFrameShape(QFrame::Panel);
    LbKwotaRazem->setFrameShadow(QFrame::Sunken);
    LbKwotaRazem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for a grouped amount in the hundreds of billions, plus 12 pixels of frame and
    // margin.
    LbKwotaRazem->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("999 999 999 999,99")) + 12);
    LbKwotaRazem->setTextInteractionFlags(Qt::TextSelectableByMouse);

    struct Pole {
        PoleTekstowe** pole;
        const char* nazwa;
        const char* wzor; // the widest text it usually holds
    };
    const Pole pola[] = {
        {&TxtSkrot, "TxtSkrot", "WszystkieWW"},
        {&txtOddata, "txtOddata", "00-00-00000"},
        {&txtDoData, "txtDoData", "00-00-00000"},
        {&txtROKA, "txtROKA", "000000"},
    };
    // Each entry holds the address of a member pointer, so this loop both creates a box and stores
    // it in its member; each box is fixed at its sample text's width plus 16 pixels.
    for (const Pole& p : pola) {
        *p.pole = new PoleTekstowe(this);
        (*p.pole)->setObjectName(QString::fromUtf8(p.nazwa));
        (*p.pole)->setFixedWidth(fontMetrics().horizontalAdvance(QString::fromUtf8(p.wzor)) + 16);
    }

    lstArchiwum = new QListWidget(this);
    lstArchiwum->setObjectName(QStringLiteral("lstArchiwum"));
    // A fixed-width font keeps the archive lines' columns under each other.
    lstArchiwum->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstArchiwum->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstArchiwum->setMinimumHeight(lstArchiwum->fontMetrics().height() * 6);

    struct Przycisk {
        const char* nazwa;
        const char* napis;
        void (frmHistoria::*obsluga)();
    };
    // The layout below takes buttons by their place in this table, przyciski[0] to przyciski[6],
    // so reordering it moves buttons on the window.
    static const Przycisk Przyciski[] = {
        {"cmdWybrane", "&Wyświetl wybrane", &frmHistoria::cmdWybrane_Click},
        {"cmdDrukujH", "&Drukuj", &frmHistoria::cmdDrukujH_Click},
        {"cmdArchiwizacjaRoku", "&Archiwizacja  wybranego roku", &frmHistoria::cmdArchiwizacjaRoku_Click},
        {"cmdPodgladRoku", "Podglad arch. Roku", &frmHistoria::cmdPodgladRoku_Click},
        {"cmdUsuń", "&Usuń rekord", &frmHistoria::cmdUsun_Click},
        {"UsunWszystko", "Usuń &Wszystko", &frmHistoria::UsunWszystko_Click},
        {"koniecH", "  &Koniec", &frmHistoria::koniecH_Click},
    };
    QList<QPushButton*> przyciski;
    for (const Przycisk& p : Przyciski) {
        auto* b = new QPushButton(QString::fromUtf8(p.napis), this);
        b->setObjectName(QString::fromUtf8(p.nazwa));
        // With auto-default off, Enter in a text box does not press one of these buttons.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, p.obsluga);
        przyciski.append(b);
    }

    auto* suma = new QHBoxLayout;
    suma->addStretch();
    suma->addWidget(Etykieta("Zapłacona kwota razem", this));
    suma->addWidget(LbKwotaRazem);

    // Filter on the left, archive on the right: each box under its label or hint.
    auto* pola2 = new QGridLayout;
    pola2->addWidget(TxtSkrot, 1, 0);
    pola2->addWidget(Etykieta("dd-mm-rrrr", this), 0, 2);
    pola2->addWidget(Etykieta("Od", this), 1, 1);
    pola2->addWidget(txtOddata, 1, 2);
    pola2->addWidget(Etykieta("dd-mm-rrrr", this), 0, 4);
    pola2->addWidget(Etykieta("Do", this), 1, 3);
    pola2->addWidget(txtDoData, 1, 4);
    pola2->addWidget(przyciski[0], 1, 5);
    pola2->addWidget(przyciski[1], 1, 6);
    // The empty column 7 takes all spare width, pushing the year box and its two buttons to the
    // right edge.
    pola2->setColumnStretch(7, 1);
    pola2->addWidget(Etykieta("Rok rrrr", this), 0, 8);
    pola2->addWidget(txtROKA, 1, 8);
    pola2->addWidget(przyciski[2], 1, 9);
    pola2->addWidget(przyciski[3], 1, 10);

    auto* dol = new QHBoxLayout;
    dol->addWidget(przyciski[4]);
    dol->addWidget(przyciski[5]);
    dol->addStretch();
    dol->addWidget(przyciski[6]);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tytul);
    uklad->addWidget(MSFlexGrid1, 3);
    uklad->addLayout(suma);
    uklad->addLayout(pola2);
    uklad->addWidget(lstArchiwum, 1);
    uklad->addLayout(dol);
    resize(1200, 720);

    // A click on a row stores its record number in the shared state; cmdUsun_Click reads the
    // selected row again itself.
    connect(MSFlexGrid1, &SiatkaWirtualna::Click, this, &frmHistoria::MSFlexGrid1_Click);
}

// The header and "Wszystkie" are set before the company check, so a window with no company still
// shows an empty, titled grid.
void frmHistoria::Form_Load() {
    // 1.
    UstawNaglowek();
    TxtSkrot->setText(QStringLiteral("Wszystkie"));
    // 2.
    const std::optional<SciezkiHistorii> sciezki = SciezkiFirmy();
    if (!sciezki) return;
    const PlikListy plik = PlikListyNaDzien(DataDzis());
    const QString sciezka = plik == PlikListy::Biezacy ? sciezki->biezacy() : sciezki->starszy();
    // 3. and 4.
    PokazListe(sciezka, CzytajListeHistorii(sciezka, plik), true);
}

void frmHistoria::UstawNaglowek() {
    MSFlexGrid1->setCols(KolumnListyHistorii);
    for (int c = 0; c < KolumnListyHistorii; ++c) {
        MSFlexGrid1->setNaglowek(c, NaglowekKolumnyHistorii(c));
        MSFlexGrid1->setColWidth(c, SzerokoscKolumnyHistorii(c));
    }
    MSFlexGrid1->setCellForeColor(0, KolumnaNumeru, Czerwony);
    MSFlexGrid1->setCellAlignment(0, KolumnaNumeru, Wyrownanie::DoSrodka);
    MSFlexGrid1->setCellFontBold(0, KolumnaNumeru, false);
    MSFlexGrid1->setCellForeColor(0, KolumnaKwotyB, Czerwony);
    MSFlexGrid1->setCellFontBold(0, KolumnaKwotyB, true);
}

std::optional<SciezkiHistorii> frmHistoria::SciezkiFirmy() const {
    const StanWspolny& z = Zm();
    std::optional<SciezkiHistorii> sciezki = SciezkiHistorii::Firmy(z.SciezkaDanych, z.SkrotFirmy);
    if (!sciezki) MsgBox(WybierzFirme);
    return sciezki;
}

std::optional<FiltrHistorii> frmHistoria::FiltrZOkna() const {
    // Utworz reports through zla which bound failed; Od stays when it does not set it.
    FiltrHistorii::Granica zla = FiltrHistorii::Granica::Od;
    std::optional<FiltrHistorii> filtr =
        FiltrHistorii::Utworz(TxtSkrot->text(), txtOddata->text(), txtDoData->text(), &zla);
    if (!filtr) {
        // The message names the failing bound, and the cursor is put in that bound's box for
        // retyping.
        MsgBox(ZlaData.arg(zla == FiltrHistorii::Granica::Od ? QStringLiteral("Od") : QStringLiteral("Do")),
               Ikona::Krytyczna, Przyciski::OK, TytulZlejDaty);
        (zla == FiltrHistorii::Granica::Od ? txtOddata : txtDoData)->setFocus();
    }
    return filtr;
}

void frmHistoria::ZglosBladPliku(const QString& sciezka, int blad, int linia, int krok, bool lista) const {
    // A missing file or path is checked first, so it is reported as missing even when a line
    // number came with it.
    if (blad == NrBledu::BrakPliku || blad == NrBledu::BrakSciezki)
        KomunikatBledu(NrBledu::BrakPliku);
    else if (linia > 0)
        // The entry the list stops at may be shown as its last row, to be found; its amount is not counted.
        MsgBox(OdmowaUszkodzonejHistorii(BladOdczytu(blad, linia, sciezka))
                       .value_or(OpisDoPoprawy({sciezka, linia, blad})) +
                   (lista ? QStringLiteral(
                                "\nLista nie pokazuje wpisów zapisanych za tą linią, a jej suma liczy "
                                "tylko wpisy zapisane przed nią.")
                          : QString()),
               Ikona::Krytyczna, Przyciski::OK, TytulBledu);
    else
        MsgBox(OpisBleduPliku(BladPliku(blad, sciezka)).value_or(BladWLinii(blad, krok)), Ikona::Krytyczna,
               Przyciski::OK, TytulBledu);
}

// WyczyscListe runs first, so a failed read never leaves an older listing, total or selection on
// screen.
void frmHistoria::PokazListe(const QString& sciezka, ListaHistorii lista, bool koloruj) {
    WyczyscListe();
    // A failure with no line means nothing could be read: the list stays empty and the total
    // blank.
    if (lista.blad != 0 && lista.liniaBledu == 0) {
        ZglosBladPliku(sciezka, lista.blad, 0, KrokListy);
        return;
    }
    // pokazany_ and suma_ are taken before lista is moved into lista_, since the moved-from lista
    // may no longer hold them.
    pokazany_ = lista.plik;
    suma_ = lista.suma;
    lista_ = std::move(lista);
    // Whole columns are coloured, so a long list costs no style per row.
    const std::pair<int, quint32> kolory[] = {{KolumnaKwotyB, Zielony}, {KolumnaSplacono, JasnoCzerwony}};
    for (const auto& [kolumna, tlo] : kolory) {
        // Without colouring, std::nullopt returns both columns to the grid's own colours instead
        // of keeping those of an earlier listing.
        MSFlexGrid1->setColForeColor(kolumna, koloruj ? std::optional(Czarny) : std::nullopt);
        MSFlexGrid1->setColBackColor(kolumna, koloruj ? std::optional(tlo) : std::nullopt);
    }
    PokazWiersze();
    PokazSume();
    // A damaged entry is reported only after its earlier rows and total are on screen, so the
    // message can be read against them.
    if (lista_.blad != 0) ZglosBladPliku(sciezka, lista_.blad, lista_.liniaBledu, KrokListy, true);
}

void frmHistoria::PokazWiersze() {
    // A long list is not measured cell by cell: each column fits the longest text the list found in it.
    for (int c = 0; c < KolumnListyHistorii; ++c) {
        // QList::value gives an empty string for a column the listing has no sample for.
        const QString wzor = lista_.wzory.value(c);
        // A sample longer than Siatka::SzerokoscTresci is replaced by that many 'x' characters, so
        // a single very long cell cannot widen its column past that limit.
        MSFlexGrid1->setColWidth(c, SzerokoscKolumnyHistorii(c),
                                 wzor.size() > Siatka::SzerokoscTresci
                                     ? QString(Siatka::SzerokoscTresci, QLatin1Char('x'))
                                     : wzor);
    }
    // Grid row 0 is the header, so grid row 1 draws listing row 0.
    MSFlexGrid1->UstawWiersze(int(lista_.wiersze.size()), [this](int wiersz, int kolumna) {
        return lista_.komorka(wiersz - 1, kolumna);
    });
}

void frmHistoria::PokazSume() {
    LbKwotaRazem->setText(KwotaGrupowana(suma_));
}

// Zm().WierszHistorii is reset too, so a record selected in an earlier listing cannot be taken for
// one of the next.
void frmHistoria::WyczyscListe() {
    MSFlexGrid1->WyczyscDoNaglowka();
    lista_ = {};
    LbKwotaRazem->clear();
    pokazany_.reset();
    suma_ = 0;
    Zm().WierszHistorii = 0;
}

void frmHistoria::PokazArchiwum(const QStringList& linie) {
    // The archive lines replace whatever the list showed before.
    lstArchiwum->clear();
    lstArchiwum->addItems(linie);
}

void frmHistoria::MSFlexGrid1_Click() {
    const int r = MSFlexGrid1->MouseRow();
    // The header row is ignored; the stored value is the record's number from its number column,
    // not the row index, so it stays right in a filtered view.
    if (r >= 1) Zm().WierszHistorii = MSFlexGrid1->TextMatrix(r, KolumnaNumeru).toInt();
}

// Only the list on screen is emptied: no file is deleted.
void frmHistoria::UsunWszystko_Click() {
    WyczyscListe();
}

void frmHistoria::koniecH_Click() {
    // Zwolnij is called before the return to the main window.
    Zwolnij();
    PowrotDoOknaGlownego();
}
