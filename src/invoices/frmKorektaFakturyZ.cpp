/*
 * Builds a read-only-looking view of one purchase invoice: header boxes in three captioned rows, a
 * type list, a grid of lines, three totals and two calendars hidden over the grid. Form_Load needs
 * KolmarFirmy::ZeStanu to succeed and then fills everything from CzytajPodgladFaktury for the
 * number in Zm().WybranaFakturaZakupu; at either failure it shows a message and returns, leaving
 * the boxes empty. Enter walks focus from the purchase date to the invoice number, the payment
 * combo and the due date, through the PoleTekstowe KeyPress signals and eventFilter. A mouse press
 * on a date box opens its calendar, and a clicked day writes that box.
 */
#include "invoices/frmKorektaFakturyZ.h"

#include "invoices/KolmarFirmy.h"
#include "invoices/PodgladFaktury.h"
#include "invoices/StanFaktury.h"
#include "shared/BladPliku.h"
#include "shared/DataDzis.h"
#include "shared/Komunikaty.h"
#include "shared/Procedury.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Siatka.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Key code the PoleTekstowe KeyPress handlers compare with; once they act on Enter they set
// KeyAscii to 0.
constexpr int Enter = 13;
constexpr quint32 Czerwony = 0x0000FF;
// Header cells of columns 0 to 17 get bold red centred text; any later column keeps the grid's
// plain header.
constexpr int OstatniaWyroznionaKolumna = 17;

// Offered payment methods; the combo is editable, so a method read from the file that is not
// listed still shows through setCurrentText.
const char* const SposobyPlatnosci[] = {"Gotówka",        "Przelew 3 dni",  "Przelew 7 dni", "Przelew 14 dni",
                                        "Przelew 30 dni", "Przelew 60 dni", "Faktoring",     "Pobranie"};
} // namespace

frmKorektaFakturyZ::frmKorektaFakturyZ(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmKorektaFakturyZ"));
    setWindowTitle(TytulPodgladu);
    zbudujOkno();
}

void frmKorektaFakturyZ::zbudujOkno() {
    // Creates a box, stores it in the member passed by reference and fixes its width to `znakow`
    // zeros plus 16 pixels, e.g. 13 for the NIP box; 0 leaves the width free so the box can take a
    // stretched column.
    const auto pole = [this](PoleTekstowe*& p, const char* nazwa, int znakow) {
        p = new PoleTekstowe(this);
        p->setObjectName(QString::fromUtf8(nazwa));
        if (znakow > 0)
            p->setFixedWidth(p->fontMetrics().horizontalAdvance(QString(znakow, QLatin1Char('0'))) + 16);
        return p;
    };
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->addItems({QStringLiteral("VAT"), QStringLiteral("RC "), QStringLiteral("SPL")});
    List1->setToolTip(QStringLiteral("Typ=VAT , RC  , SPL =SpiitPayment"));
    // Width fits "SPLWW" plus 24, height exactly three rows plus the frame, so all three types
    // show without scrolling.
    List1->setFixedSize(List1->fontMetrics().horizontalAdvance(QStringLiteral("SPLWW")) + 24,
                        List1->sizeHintForRow(0) * 3 + 2 * List1->frameWidth());
    CmbSposobPlatnosci = new QComboBox(this);
    CmbSposobPlatnosci->setObjectName(QStringLiteral("CmbSposobPlatnosci"));
    CmbSposobPlatnosci->setEditable(true);
    for (const char* s : SposobyPlatnosci)
        CmbSposobPlatnosci->addItem(QString::fromUtf8(s));
    CmbSposobPlatnosci->setCurrentText(QStringLiteral("Gotówka"));
    // Filtered on the combo and its line edit, since key presses of an editable combo go to the
    // line edit.
    CmbSposobPlatnosci->installEventFilter(this);
    CmbSposobPlatnosci->lineEdit()->installEventFilter(this);

    // Three rows of boxes, each under its caption, in the order of the Enter chain where there is one.
    const struct {
        int wiersz;
        const char* podpis;
        QWidget* pole;
    } pola[] = {
        {0, "Nr kolejny fr", pole(txtNumerKolejnyFakturyZakupu, "txtNumerKolejnyFakturyZakupu", 6)},
        {0, "Nr faktury", pole(txtNumerFakturyZakupu, "txtNumerFakturyZakupu", 18)},
        {0, "Nazwa", pole(txtNazwaKontrahenta, "txtNazwaKontrahenta", 0)},
        {0, "Skrót", pole(txtSkrot, "txtSkrot", 12)},
        {0, "TypFakt", List1},
        {1, "Data zakupu", pole(txtDataZakupu, "txtDataZakupu", 11)},
        {1, "Płatność", CmbSposobPlatnosci},
        {1, "Nazwa cd", pole(txtImie, "txtImie", 0)},
        {1, "Ulica", pole(txtUlica, "txtUlica", 0)},
        {2, "Termin płatności", pole(txtTerminPlatnosci, "txtTerminPlatnosci", 11)},
        {2, "NIP", pole(txtNip, "txtNip", 13)},
        {2, "Kod", pole(txtkod, "txtkod", 7)},
        {2, "Miejscowość", pole(txtPoczta, "txtPoczta", 0)},
        {2, "Nr.Domu", pole(txtNrDomu, "txtNrDomu", 7)},
    };
    auto* naglowek = new QGridLayout;
    int kolumna[3] = {0, 0, 0};
    // kolumna keeps the next free column of each row; every entry takes two, caption then box, so
    // row 2 runs Termin 0-1, NIP 2-3, Kod 4-5, Miejscowość 6-7, Nr.Domu 8-9.
    for (const auto& p : pola) {
        int& k = kolumna[p.wiersz];
        naglowek->addWidget(new QLabel(QString::fromUtf8(p.podpis), this), p.wiersz, k++,
                            Qt::AlignRight | Qt::AlignVCenter);
        naglowek->addWidget(p.pole, p.wiersz, k++,
                            p.pole == List1 ? Qt::AlignLeft | Qt::AlignTop : Qt::Alignment());
    }
    // List1 is taken out of the single cell the loop gave it and put back spanning rows 0 to 2 of
    // column 9; without the removal the layout would hold it twice.
    naglowek->removeWidget(List1);
    naglowek->addWidget(List1, 0, 9, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    // Columns 5 and 7 hold the boxes built with width 0 (name, second name, street, town), so
    // spare width goes to them.
    naglowek->setColumnStretch(5, 2);
    naglowek->setColumnStretch(7, 2);
    // Tab order follows the Enter chain: date, invoice number, payment method, due date.
    setTabOrder(txtDataZakupu, txtNumerFakturyZakupu);
    setTabOrder(txtNumerFakturyZakupu, CmbSposobPlatnosci);
    setTabOrder(CmbSposobPlatnosci, txtTerminPlatnosci);

    MSFlexGrid8 = new Siatka(this);
    MSFlexGrid8->setObjectName(QStringLiteral("MSFlexGrid8"));
    // Needs MSFlexGrid8 created above; it sets columns, headers and widths.
    ustawSiatke();

    auto* sumy = new QHBoxLayout;
    const struct {
        QLabel** etykieta;
        const char* nazwa;
        const char* podpis;
    } etykiety[] = {
        {&LbNettoRazem, "LbNettoRazem", "Wartość faktury netto"},
        {&LbVatRazem, "LbVatRazem", "Vat do odliczenia"},
        {&lbBruttoRazem, "lbBruttoRazem", "Wartość faktury brutto"},
    };
    for (const auto& e : etykiety) {
        *e.etykieta = new QLabel(this);
        (*e.etykieta)->setObjectName(QString::fromUtf8(e.nazwa));
        (*e.etykieta)->setFrameShape(QFrame::Panel);
        (*e.etykieta)->setFrameShadow(QFrame::Sunken);
        (*e.etykieta)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*e.etykieta)
            ->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-9999999999,99")) + 12);
        (*e.etykieta)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        sumy->addWidget(new QLabel(QString::fromUtf8(e.podpis), this));
        sumy->addWidget(*e.etykieta);
        sumy->addSpacing(12);
    }
    sumy->addStretch();
    auto* koniec = new QPushButton(QStringLiteral("&Koniec"), this);
    koniec->setObjectName(QStringLiteral("cmdKoniec"));
    koniec->setAutoDefault(false);
    sumy->addWidget(koniec);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(naglowek);
    uklad->addWidget(MSFlexGrid8, 1);
    uklad->addLayout(sumy);
    resize(1200, 560);

    // The calendars lie over the grid's upper left part, shown only while their date box is worked in.
    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView2 = new QCalendarWidget(this);
    MonthView2->setObjectName(QStringLiteral("MonthView2"));
    // Polish names, weeks from Monday; both stay hidden until pokazKalendarz shows one.
    for (QCalendarWidget* k : {MonthView1, MonthView2}) {
        k->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        k->setFirstDayOfWeek(Qt::Monday);
        k->setGridVisible(true);
        k->hide();
    }
    // For mouse presses only; eventFilter opens the matching calendar.
    txtDataZakupu->installEventFilter(this);
    txtTerminPlatnosci->installEventFilter(this);

    // The KeyPress signal passes KeyAscii by reference, so a handler setting it to 0 changes what
    // the sender sees.
    connect(txtDataZakupu, &PoleTekstowe::KeyPress, this, &frmKorektaFakturyZ::txtDataZakupu_KeyPress);
    connect(txtNumerFakturyZakupu, &PoleTekstowe::KeyPress, this,
            &frmKorektaFakturyZ::txtNumerFakturyZakupu_KeyPress);
    connect(MonthView1, &QCalendarWidget::clicked, this, &frmKorektaFakturyZ::MonthView1_DateClick);
    connect(MonthView2, &QCalendarWidget::clicked, this, &frmKorektaFakturyZ::MonthView2_DateClick);
    connect(koniec, &QPushButton::clicked, this, &frmKorektaFakturyZ::cmdKoniec_Click);
}

void frmKorektaFakturyZ::ustawSiatke() {
    // Headers go in row 0 and widths come from KolumnyPodgladu, one entry per column up to
    // KolumnPodgladu.
    MSFlexGrid8->setCols(KolumnPodgladu);
    for (int c = 0; c < KolumnPodgladu; ++c) {
        MSFlexGrid8->setTextMatrix(0, c, QString::fromUtf8(KolumnyPodgladu[c].naglowek));
        MSFlexGrid8->setColWidth(c, KolumnyPodgladu[c].szerokosc);
    }
    // Rates, codes and indexes are texts even where they look like numbers.
    for (int c : {5, 8, 9, 12, 13, 14, 15, 16, 17, 18, 20})
        MSFlexGrid8->setColAlignment(c, Wyrownanie::DoLewej);
    for (int c = 0; c <= OstatniaWyroznionaKolumna; ++c) {
        MSFlexGrid8->setCellFontBold(0, c, true);
        MSFlexGrid8->setCellForeColor(0, c, Czerwony);
        MSFlexGrid8->setCellAlignment(0, c, Wyrownanie::DoSrodka);
    }
}

void frmKorektaFakturyZ::Form_Load() {
    // 1.
    for (QCalendarWidget* k : {MonthView1, MonthView2}) {
        // Both calendars open on today until a day is clicked; hidden again in case one was left
        // shown.
        k->setSelectedDate(DataDzis());
        k->hide();
    }
    txtDataZakupu->setFocus();
    // 3.
    const std::optional<KolmarFirmy> kolmar = KolmarFirmy::ZeStanu();
    // Without access to Kolmar nothing is read and every box stays empty.
    if (!kolmar) {
        MsgBox(KomunikatBrakuDostepuDoKolmar());
        return;
    }
    const PodgladFaktury p = CzytajPodgladFaktury(*kolmar, Zm().WybranaFakturaZakupu);
    if (!p.naglowek) {
        // A missing file or path is told as a missing invoice; any other failure goes through
        // OpisBleduPliku with the path, 1 for KoniecPliku or 0 otherwise, and the error code.
        if (p.blad == NrBledu::BrakPliku || p.blad == NrBledu::BrakSciezki)
            MsgBox(BrakFakturyZakupu, Ikona::Krytyczna);
        else
            MsgBox(OpisBleduPliku({p.sciezka, p.blad == NrBledu::KoniecPliku ? 1 : 0, p.blad}),
                   Ikona::Krytyczna);
        return;
    }
    // 5-8.
    setWindowTitle(p.tytul);
    txtNumerKolejnyFakturyZakupu->setText(p.numerKolejny);
    // Row 1 is RC and is chosen only for OdwrotneObciazenie; every other type shows row 0, so row
    // 2 is never selected here.
    List1->setCurrentRow(p.typ == TypFaktury::OdwrotneObciazenie ? 1 : 0);
    // value() yields a default element when the header lacks that field, so such a box gets the
    // text of an empty element.
    const auto tekst = [&p](PoleNaglowkaFaktury pole) {
        return TekstElementu(p.naglowek->elementy.value(pole));
    };
    const std::pair<PoleTekstowe*, PoleNaglowkaFaktury> pola[] = {
        {txtDataZakupu, NaglowekDataZakupu},
        {txtNumerFakturyZakupu, NaglowekNumerFaktury},
        {txtTerminPlatnosci, NaglowekTermin},
        {txtNazwaKontrahenta, NaglowekNazwa1},
        {txtImie, NaglowekNazwa2},
        {txtkod, NaglowekKod},
        {txtPoczta, NaglowekMiejscowosc},
        {txtSkrot, NaglowekSkrot},
        {txtUlica, NaglowekUlica},
        {txtNrDomu, NaglowekNrDomu},
        {txtNip, NaglowekNip},
    };
    for (const auto& [pole, element] : pola)
        pole->setText(tekst(element));
    CmbSposobPlatnosci->setCurrentText(tekst(NaglowekSposobPlatnosci));
    // Puts the date box's cursor at its start so the beginning of the date shows.
    txtDataZakupu->setCursorPosition(0);
    // 9, 10.
    for (const QStringList& wiersz : p.wiersze)
        MSFlexGrid8->AddItem(wiersz);
    LbNettoRazem->setText(p.netto);
    LbVatRazem->setText(p.vat);
    lbBruttoRazem->setText(p.brutto);
    // A damaged line is reported only after the lines and totals read before it are shown, so the
    // window keeps them.
    if (p.przerwanie) MsgBox(OpisUszkodzonejLinii(*p.przerwanie), Ikona::Krytyczna);
}

bool frmKorektaFakturyZ::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The press is not consumed: it still reaches the box after the calendar opens.
    if (zdarzenie->type() == QEvent::MouseButtonPress) {
        if (obiekt == txtDataZakupu) pokazKalendarz(MonthView1);
        if (obiekt == txtTerminPlatnosci) pokazKalendarz(MonthView2);
    }
    const bool wCombo = obiekt == CmbSposobPlatnosci || obiekt == CmbSposobPlatnosci->lineEdit();
    // Enter in the combo moves focus on and is consumed, so the editable combo never handles it
    // itself, such as by adding the typed text as an item.
    if (wCombo && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            txtTerminPlatnosci->setFocus();
            return true;
        }
    }
    return OknoBazowe::eventFilter(obiekt, zdarzenie);
}

void frmKorektaFakturyZ::pokazKalendarz(QCalendarWidget* kalendarz) {
    // The calendar's top-left corner is put on the grid's, in window coordinates; adjustSize first
    // gives it its preferred size, raise keeps it above the grid.
    const QPoint rog = MSFlexGrid8->mapTo(this, QPoint(0, 0));
    kalendarz->adjustSize();
    kalendarz->move(rog);
    kalendarz->show();
    kalendarz->raise();
}

void frmKorektaFakturyZ::txtDataZakupu_KeyPress(int& KeyAscii) {
    // Any key opens the calendar; only Enter also moves to the invoice number and hides it.
    pokazKalendarz(MonthView1);
    if (KeyAscii != Enter) return;
    KeyAscii = 0;
    txtNumerFakturyZakupu->setFocus();
    MonthView1->hide();
}

void frmKorektaFakturyZ::MonthView1_DateClick(const QDate& data) {
    // The day goes to DataDMR as yyyy-MM-dd text, and its result fills the box; focus moves on as
    // after Enter.
    txtDataZakupu->setText(DataDMR(data.toString(QStringLiteral("yyyy-MM-dd"))));
    txtNumerFakturyZakupu->setFocus();
    MonthView1->hide();
}

void frmKorektaFakturyZ::txtNumerFakturyZakupu_KeyPress(int& KeyAscii) {
    if (KeyAscii != Enter) return;
    KeyAscii = 0;
    CmbSposobPlatnosci->setFocus();
}

void frmKorektaFakturyZ::MonthView2_DateClick(const QDate& data) {
    txtTerminPlatnosci->setText(DataDMR(data.toString(QStringLiteral("yyyy-MM-dd"))));
    // Unlike the purchase date, choosing a due date leaves focus in place.
    MonthView2->hide();
}

void frmKorektaFakturyZ::cmdKoniec_Click() {
    // Koniec only closes the window; what was typed into the boxes is dropped with it.
    Zwolnij();
}
