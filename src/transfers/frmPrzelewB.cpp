/*
 * Builds the transfer window: its frames of fields and buttons, the two package grids, the tab
 * order and the handlers. The constructor runs the steps in a fixed order: zbudujOkno creates
 * every control through the zbuduj… helpers and keeps most of them in members; ustawSiatki and
 * dopasujKolumnyZawartosci then work on the grids; ustawKolejnoscTab orders focus; polacz connects
 * the signals. Several buttons are kept in no member and are later found by their object name with
 * findChild, so the name given at creation must match the string used there exactly. The tax
 * fields and the banknote frame start hidden.
 */
#include "transfers/frmPrzelewB.h"

#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"
#include "transfers/Banknoty.h"
#include "transfers/ListaPaczek.h"
#include "transfers/RekordPaczki.h"

#include "shared/platforma/EtykietaSciezki.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// A caption beside a control; it has no name of its own.
QLabel* Opis(const char* tekst) {
    // The label is made without a parent; it gets one only when the layout it is added to is
    // placed in a widget.
    return new QLabel(QString::fromUtf8(tekst));
}

// The width fits znakow zero digits in the control's own font, plus 14 pixels. For example, 5
// digits of 7 pixels give 35 + 14 = 49 pixels. A fixed width keeps the layout from stretching
// short fields.
void UstawSzerokoscZnakow(QWidget* w, int znakow) {
    w->setFixedWidth(w->fontMetrics().horizontalAdvance(QString(znakow, QLatin1Char('0'))) + 14);
}

// The caption of each banknote row, in the order of Nominaly.
constexpr const char* PodpisyBanknotow[] = {"    1 zł", "    2 zł", "    5 zł", "  10 zł",
                                            "  20 zł",  "  50 zł",  "100 zł",   "200 zł"};
} // namespace

// The order is needed: ustawSiatki uses the grids that zbudujOkno creates, ustawKolejnoscTab finds
// buttons by name, so all of them must exist, and polacz connects to pointers that are set only by
// the build steps.
frmPrzelewB::frmPrzelewB(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmPrzelewB"));
    setWindowTitle(QStringLiteral("Przelew"));
    zbudujOkno();
    ustawSiatki();
    dopasujKolumnyZawartosci();
    ustawKolejnoscTab();
    polacz();
}

// Two rows that fit a 1280×800 screen: the transfer being typed on top (contractor, transfer, own company),
// the packages below (the one shown, the month's list, the files sent to the bank).
void frmPrzelewB::zbudujOkno() {
    // The middle column stacks the transfer and the banknote frame; the closing stretch keeps both
    // at its top.
    auto* srodek = new QVBoxLayout;
    srodek->addWidget(zbudujPrzelew());
    srodek->addWidget(zbudujBanknoty());
    srodek->addStretch();

    auto* prawaGora = new QVBoxLayout;
    prawaGora->addWidget(zbudujMojaFirme());
    prawaGora->addWidget(zbudujDrukarke());
    // Stretch 1 gives the sent-packages list whatever height the right column has left.
    prawaGora->addWidget(zbudujWyslane(), 1);

    auto* gora = new QHBoxLayout;
    // Stretch factors 4:4:3 split the upper row's width between contractor, transfer and own
    // company.
    gora->addWidget(zbudujKontrahenta(), 4);
    gora->addLayout(srodek, 4);
    gora->addLayout(prawaGora, 3);

    auto* dol = new QHBoxLayout;
    // The package contents and the month's list share the lower row 3:7.
    dol->addWidget(zbudujZawartoscPaczki(), 3);
    dol->addWidget(zbudujListePaczek(), 7);

    // These two buttons lie outside every frame, so the window itself is their parent.
    cmdPlatnosci = new QPushButton(QStringLiteral("Płatnosci &fakturowe ze sklepu"), this);
    cmdPlatnosci->setObjectName(QStringLiteral("cmdPlatnosci"));
    wyjscie = new QPushButton(QStringLiteral("K&Oniec"), this);
    wyjscie->setObjectName(QStringLiteral("wyjscie"));
    auto* wyjscia = new QHBoxLayout;
    wyjscia->addStretch();
    wyjscia->addWidget(cmdPlatnosci);
    wyjscia->addWidget(wyjscie);

    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(4, 4, 4, 4);
    glowny->setSpacing(2);
    glowny->addLayout(gora);
    // Only the lower row has stretch 1, so extra height goes to the grids and the upper row keeps
    // its natural height.
    glowny->addLayout(dol, 1);
    glowny->addLayout(wyjscia);
    // 1270×760 leaves a margin on the 1280×800 screen.
    resize(1270, 760);
}

QGroupBox* frmPrzelewB::zbudujKontrahenta() {
    // The fields are parented to the window because frKontrah does not exist yet; installing the
    // frame's layout later moves them into the frame.
    const auto pole = [this](const QString& nazwa) {
        auto* p = new PoleTekstowe(this);
        p->setObjectName(nazwa);
        return p;
    };
    // The object name keeps its non-ASCII letter; any lookup by name must use the same spelling.
    txtSkrotK = pole(QStringLiteral("txtSkrótK"));
    txtNrKol = pole(QStringLiteral("txtNrKol"));
    txtRodzKl = pole(QStringLiteral("txtRodzKl"));
    txtNazwa1K = pole(QStringLiteral("txtNazwa1K"));
    txtNazwa2K = pole(QStringLiteral("txtNazwa2K"));
    txtKODK = pole(QStringLiteral("txtKODK"));
    txtPoczta = pole(QStringLiteral("txtPoczta"));
    txtUlicaK = pole(QStringLiteral("txtUlicaK"));
    txtNumerDomuK = pole(QStringLiteral("txtNumerDomuK"));
    txtAdresK = pole(QStringLiteral("txtAdresK"));
    txtNrLok = pole(QStringLiteral("txtNrLok"));
    txtBankK = pole(QStringLiteral("txtBankK"));
    txtKontoK = pole(QStringLiteral("txtKontoK"));
    txtNIPK = pole(QStringLiteral("txtNIPK"));
    txtKodIden = pole(QStringLiteral("txtKodIden"));
    txtTelefon = pole(QStringLiteral("txtTelefon"));
    txtMail = pole(QStringLiteral("txtMail"));
    UstawSzerokoscZnakow(txtNrKol, 5);
    UstawSzerokoscZnakow(txtRodzKl, 4);
    UstawSzerokoscZnakow(txtKODK, 6);
    UstawSzerokoscZnakow(txtNumerDomuK, 5);
    UstawSzerokoscZnakow(txtNrLok, 4);
    // A minimum of 28 digit widths leaves room for a 26-digit account with spare space at the end.
    txtKontoK->setMinimumWidth(txtKontoK->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('0'))));

    frKontrah = new QGroupBox(QStringLiteral("Nazwa Kontrahenta"), this);
    frKontrah->setObjectName(QStringLiteral("frKontrah"));
    lbNazwaFirmy = new QLabel(frKontrah);
    lbNazwaFirmy->setObjectName(QStringLiteral("lbNazwaFirmy"));
    QFont duza = lbNazwaFirmy->font();
    // The company name is 5 points larger and bold; the minimum height keeps its row even while
    // the label is empty.
    duza.setPointSize(duza.pointSize() + 5);
    duza.setBold(true);
    lbNazwaFirmy->setFont(duza);
    lbNazwaFirmy->setMinimumHeight(QFontMetrics(duza).height());

    // The mark stands over the 26th digit of the account: a longer or shorter number shows at once.
    auto* Label1 = new QLabel(QStringLiteral("|"), frKontrah);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* znacznik = new QHBoxLayout;
    znacznik->setContentsMargins(0, 0, 0, 0);
    // The spacer is 25 digit widths plus 3 pixels, so the bar starts where the 26th digit does.
    // With 8-pixel digits that is 200 + 3 = 203 pixels.
    znacznik->addSpacing(txtKontoK->fontMetrics().horizontalAdvance(QString(25, QLatin1Char('0'))) + 3);
    znacznik->addWidget(Label1);
    znacznik->addStretch();

    cmdSprNIP = new QPushButton(QStringLiteral("&Sprawdź NIP"), frKontrah);
    cmdSprNIP->setObjectName(QStringLiteral("cmdSprNIP"));
    // The lambda reads frKontrah when it is called, so it must run only after frKontrah was
    // assigned above.
    const auto przycisk = [this](const QString& nazwa, const QString& podpis) {
        auto* b = new QPushButton(podpis, frKontrah);
        b->setObjectName(nazwa);
        return b;
    };
    // These four buttons are kept in no member; ustawKolejnoscTab finds them again by these object
    // names.
    QPushButton* cmdZnajdz = przycisk(QStringLiteral("cmdZnajdź"), QStringLiteral("z&Nnajdź skrót"));
    QPushButton* cmdZmianyK = przycisk(QStringLiteral("cmdZmianyK"), QStringLiteral("&Zapisz Zmiany"));
    QPushButton* cmdDodaj = przycisk(QStringLiteral("cmdDodaj"), QStringLiteral("&Dodaj"));
    QPushButton* cmdPodglad = przycisk(QStringLiteral("cmdPodglad"), QStringLiteral("&Podglad +sortowanie"));

    // The phone and mail captions are kept in members, unlike the other captions made by Opis.
    lbTelefon_ = Opis("Telef");
    lbMail_ = Opis("Mail");

    auto* s = new QGridLayout;
    s->setVerticalSpacing(3);
    // w is the current row; the last cell placed in each row uses w++, which moves on to the next
    // row.
    int w = 0;
    s->addWidget(Opis("Skrót Klienta"), w, 0);
    s->addWidget(txtSkrotK, w, 1);
    auto* nr = new QHBoxLayout;
    nr->addWidget(Opis("NR"));
    nr->addWidget(txtNrKol);
    nr->addWidget(Opis("Rodzaj Kl Pod"));
    nr->addWidget(txtRodzKl);
    // NR and the client kind take columns 2–3 of the first row, beside the short name.
    s->addLayout(nr, w++, 2, 1, 2);
    s->addWidget(Opis("Nazwa 1"), w, 0);
    s->addWidget(txtNazwa1K, w++, 1, 1, 3);
    s->addWidget(Opis("Nazwa 2"), w, 0);
    s->addWidget(txtNazwa2K, w++, 1, 1, 3);
    s->addWidget(Opis("Kod"), w, 0);
    auto* kod = new QHBoxLayout;
    kod->addWidget(txtKODK);
    kod->addWidget(Opis("Poczta"));
    kod->addWidget(txtPoczta, 1);
    s->addLayout(kod, w++, 1, 1, 3);
    s->addWidget(Opis("Miejsc"), w, 0);
    s->addWidget(txtAdresK, w++, 1, 1, 3);
    s->addWidget(Opis("Ulica"), w, 0);
    auto* ulica = new QHBoxLayout;
    ulica->addWidget(txtUlicaK, 1);
    ulica->addWidget(Opis("NrDomu"));
    ulica->addWidget(txtNumerDomuK);
    ulica->addWidget(Opis("NrLoka"));
    ulica->addWidget(txtNrLok);
    s->addLayout(ulica, w++, 1, 1, 3);
    s->addWidget(Opis("Bank"), w, 0);
    s->addWidget(txtBankK, w++, 1, 1, 3);
    // The marker row lies between Bank and Konto, so the bar stands directly over the account
    // field.
    s->addLayout(znacznik, w++, 1, 1, 3);
    s->addWidget(Opis("Konto"), w, 0);
    s->addWidget(txtKontoK, w++, 1, 1, 3);
    s->addWidget(Opis("NIP"), w, 0);
    s->addWidget(txtNIPK, w, 1);
    s->addWidget(cmdSprNIP, w++, 2);
    // The long caption spans columns 0–1, so its field starts at column 2.
    s->addWidget(Opis("Kod Identyfikacyjny Klienta"), w, 0, 1, 2);
    s->addWidget(txtKodIden, w++, 2, 1, 2);
    s->addWidget(lbTelefon_, w, 0);
    auto* kontakt = new QHBoxLayout;
    kontakt->addWidget(txtTelefon, 2);
    kontakt->addWidget(lbMail_);
    kontakt->addWidget(txtMail, 3);
    s->addLayout(kontakt, w++, 1, 1, 3);
    // Only column 1 stretches, so extra width goes to the fields and not to the captions.
    s->setColumnStretch(1, 1);

    auto* przyciski = new QGridLayout;
    przyciski->addWidget(cmdZnajdz, 0, 0);
    przyciski->addWidget(cmdZmianyK, 0, 1);
    przyciski->addWidget(cmdDodaj, 1, 0);
    przyciski->addWidget(cmdPodglad, 1, 1);

    auto* ramka = new QVBoxLayout(frKontrah);
    ramka->setSpacing(4);
    ramka->addWidget(lbNazwaFirmy);
    ramka->addLayout(s);
    ramka->addLayout(przyciski);
    ramka->addStretch();
    return frKontrah;
}

QGroupBox* frmPrzelewB::zbudujPrzelew() {
    auto* ramka = new QGroupBox(QStringLiteral("Przelew"), this);
    const auto pole = [ramka](const QString& nazwa) {
        auto* p = new PoleTekstowe(ramka);
        p->setObjectName(nazwa);
        return p;
    };

    auto* rodzaje = new QGridLayout;
    // Buttons follow the RodzajePrzelewow table, three per row: i = 4 goes to row 1, column 1.
    // opRodzaj_ keeps the table's index, which polacz relies on when it pairs each button with its
    // kind.
    for (size_t i = 0; i < RodzajePrzelewow.size(); ++i) {
        const OpisRodzaju& r = RodzajePrzelewow[i];
        auto* op = new QRadioButton(QString::fromUtf8(r.podpis), ramka);
        op->setObjectName(QString::fromUtf8(r.przycisk));
        opRodzaj_[i] = op;
        rodzaje->addWidget(op, int(i) / 3, int(i) % 3);
    }
    // The first kind is selected from the start, so one kind is always chosen.
    opRodzaj_[0]->setChecked(true);

    lbskarbowy = new QLabel(QStringLiteral("Rok  |Okres|  NrOkr  |Symbol płatności"), ramka);
    lbskarbowy->setObjectName(QStringLiteral("lbskarbowy"));
    txtRok = pole(QStringLiteral("txtRok"));
    txtRok->setToolTip(QStringLiteral("np. 19"));
    txtOkres = pole(QStringLiteral("txtOkres"));
    txtOkres->setToolTip(QStringLiteral("np. M lub R lub P orocze"));
    txtNrOkresu = pole(QStringLiteral("txtNrOkresu"));
    txtSymbol = pole(QStringLiteral("txtSymbol"));
    txtSymbol->setToolTip(QStringLiteral("np. VAT7, PIT4, PIT5"));
    UstawSzerokoscZnakow(txtRok, 3);
    UstawSzerokoscZnakow(txtOkres, 2);
    UstawSzerokoscZnakow(txtNrOkresu, 4);
    UstawSzerokoscZnakow(txtSymbol, 7);
    auto* podatek = new QHBoxLayout;
    for (PoleTekstowe* p : {txtRok, txtOkres, txtNrOkresu, txtSymbol})
        podatek->addWidget(p);
    podatek->addStretch();

    auto* lbe_mail = new QLabel(QStringLiteral("Tytułem1"), ramka);
    lbe_mail->setObjectName(QStringLiteral("lbe_mail"));
    auto* LBOgraniczenie = new QLabel(QStringLiteral("Max105znakow"), ramka);
    LBOgraniczenie->setObjectName(QStringLiteral("LBOgraniczenie"));
    CmdSeryjny = new QPushButton(QStringLiteral("&Wstaw opis seryjny"), ramka);
    CmdSeryjny->setObjectName(QStringLiteral("CmdSeryjny"));
    txtTytulem1 = pole(QStringLiteral("txtTytulem1"));
    // The limit of 105 matches the caption Max105znakow shown beside the label.
    txtTytulem1->setMaxLengthWpisywania(105);
    auto* tytul = new QHBoxLayout;
    tytul->addWidget(lbe_mail);
    tytul->addWidget(LBOgraniczenie);
    tytul->addStretch();
    tytul->addWidget(CmdSeryjny);

    auto* Label11 = new QLabel(QStringLiteral("Pole sumowania kwot +/ - (Enter)"), ramka);
    Label11->setObjectName(QStringLiteral("Label11"));
    txtKwotaK = pole(QStringLiteral("txtKwotaK"));
    txtKwotaK->setToolTip(QStringLiteral("Kwota z miejscami dz po przecinku np12,34"));
    txtVat = pole(QStringLiteral("txtVat"));
    txtKwotaBrutto = pole(QStringLiteral("txtKwotaBrutto"));
    auto* kwoty = new QGridLayout;
    kwoty->addWidget(Label11, 0, 1);
    kwoty->addWidget(Opis("Kwota Netto przelewu"), 1, 0);
    kwoty->addWidget(txtKwotaK, 1, 1);
    kwoty->addWidget(Opis("VAT(%)"), 2, 0);
    kwoty->addWidget(txtVat, 2, 1);
    kwoty->addWidget(Opis("Kwota Brutto przelewu"), 3, 0);
    kwoty->addWidget(txtKwotaBrutto, 3, 1);
    kwoty->setColumnStretch(2, 1);

    auto* cmdDoPaczki = new QPushButton(QStringLiteral("Do &Paczki"), ramka);
    cmdDoPaczki->setObjectName(QStringLiteral("cmdDoPaczki"));
    auto* cmdDRUKUJ = new QPushButton(QStringLiteral("D&Rukuj x4 lub wpłata"), ramka);
    cmdDRUKUJ->setObjectName(QStringLiteral("cmdDRUKUJ"));
    // The print button is connected here, while the other buttons of this frame are connected in
    // polacz.
    connect(cmdDRUKUJ, &QPushButton::clicked, this, &frmPrzelewB::cmdDRUKUJ_Click);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(cmdDoPaczki);
    przyciski->addWidget(cmdDRUKUJ);
    przyciski->addStretch();

    auto* uklad = new QVBoxLayout(ramka);
    uklad->setSpacing(4);
    uklad->addLayout(rodzaje);
    uklad->addWidget(lbskarbowy);
    uklad->addLayout(podatek);
    uklad->addLayout(tytul);
    uklad->addWidget(txtTytulem1);
    uklad->addLayout(kwoty);
    uklad->addLayout(przyciski);

    // Tax fields appear only for a transfer to the tax office.
    for (QWidget* w : std::initializer_list<QWidget*>{lbskarbowy, txtRok, txtOkres, txtNrOkresu, txtSymbol})
        w->hide();
    // Events of the tax header label also go to this window's event filter.
    lbskarbowy->installEventFilter(this);
    return ramka;
}

QGroupBox* frmPrzelewB::zbudujMojaFirme() {
    auto* ramka = new QGroupBox(QStringLiteral("Moja firma"), this);
    const auto etykieta = [ramka](const QString& nazwa) {
        auto* l = new QLabel(ramka);
        l->setObjectName(nazwa);
        // The values can be selected with the mouse, so an account number can be copied from the
        // label.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    Label41 = etykieta(QStringLiteral("Label41"));
    Label38 = etykieta(QStringLiteral("Label38"));
    Label39 = etykieta(QStringLiteral("Label39"));
    Label40 = etykieta(QStringLiteral("Label40"));
    LbMikroPodatkowy = etykieta(QStringLiteral("LbMikroPodatkowy"));
    lbdata = etykieta(QStringLiteral("lbdata"));
    const auto sciezka = [ramka](const QString& nazwa) {
        auto* l = new EtykietaSciezki(ramka);
        l->setObjectName(nazwa);
        return l;
    };
    lbSciezkadoKolmar = sciezka(QStringLiteral("lbSciezkadoKolmar"));
    Label43 = sciezka(QStringLiteral("Label43"));
    for (QLabel* konto : {Label39, Label40, LbMikroPodatkowy})
        // 26 digits, also written in groups with blanks: an account always shows whole.
        konto->setMinimumWidth(
            konto->fontMetrics().horizontalAdvance(QStringLiteral("00 0000 0000 0000 0000 0000 0000")));

    // Each pair gives a caption and its value label; the rows of the grid follow the order of this
    // table.
    const std::pair<const char*, QLabel*> wiersze[] = {
        {"Nr firmy", Label41},
        {"Mój Identyfikator", Label38},
        {"NrKonta 1", Label39},
        {"NrKonta2", Label40},
        {"MiPodatkowy", LbMikroPodatkowy},
        {"Akt Data", lbdata},
        {"Ścieżka do Kolmar", lbSciezkadoKolmar},
        {"Sciezka do Ecoroponet =", Label43},
    };
    auto* s = new QGridLayout(ramka);
    s->setVerticalSpacing(2);
    int w = 0;
    for (const auto& [opis, wartosc] : wiersze) {
        s->addWidget(Opis(opis), w, 0);
        s->addWidget(wartosc, w++, 1);
    }
    s->setColumnStretch(1, 1);
    return ramka;
}

QGroupBox* frmPrzelewB::zbudujDrukarke() {
    // Neither printer option is checked when the frame is built.
    Frame3 = new QGroupBox(QStringLiteral("Drukarka"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    optdruk1 = new QRadioButton(QStringLiteral("Zwykły"), Frame3);
    optdruk1->setObjectName(QStringLiteral("optdruk1"));
    optdruk2 = new QRadioButton(QStringLiteral("Gruby"), Frame3);
    optdruk2->setObjectName(QStringLiteral("optdruk2"));
    auto* uklad = new QHBoxLayout(Frame3);
    uklad->addWidget(optdruk1);
    uklad->addWidget(optdruk2);
    uklad->addStretch();
    return Frame3;
}

QGroupBox* frmPrzelewB::zbudujBanknoty() {
    Frame1 = new QGroupBox(QStringLiteral("Specyfikacja banknotów"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* s = new QGridLayout(Frame1);
    s->setVerticalSpacing(2);
    s->setHorizontalSpacing(12);
    // Each index i links Nominaly, PodpisyBanknotow, txtBanknoty_ and lbKwotyBanknotow_, so the
    // four must stay in the same order.
    for (size_t i = 0; i < Nominaly.size(); ++i) {
        const QString nominal = QString::number(Nominaly[i]);
        auto* liczba = new PoleTekstowe(Frame1);
        liczba->setObjectName(QStringLiteral("txt%1zl").arg(nominal));
        // The count field takes up to 4 characters and is 5 digits wide.
        liczba->setMaxLengthWpisywania(4);
        UstawSzerokoscZnakow(liczba, 5);
        auto* kwota = new QLabel(Frame1);
        kwota->setObjectName(QStringLiteral("lbKwota%1zl").arg(nominal));
        kwota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtBanknoty_[i] = liczba;
        lbKwotyBanknotow_[i] = kwota;
        // Small coins on the left, the larger ones beside them, as the printed banknote list pairs them.
        const int w = int(i % 4);
        // Four banknotes per column group: i = 5 gives row 1, columns 3–5, beside i = 1 in columns
        // 0–2.
        const int k = int(i / 4) * 3;
        s->addWidget(Opis(PodpisyBanknotow[i]), w, k);
        s->addWidget(liczba, w, k + 1);
        s->addWidget(kwota, w, k + 2);
    }
    lbRazemSzt = new QLabel(Frame1);
    lbRazemSzt->setObjectName(QStringLiteral("lbRazemSzt"));
    lbRazemSzt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbRazemKwotaWplaty = new QLabel(Frame1);
    lbRazemKwotaWplaty->setObjectName(QStringLiteral("lbRazemKwotaWplaty"));
    lbRazemKwotaWplaty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The totals take row 4, below the four banknote rows of the left group.
    s->addWidget(Opis("Razem"), 4, 0);
    s->addWidget(lbRazemSzt, 4, 1);
    s->addWidget(lbRazemKwotaWplaty, 4, 2);
    // Columns 2 and 5 hold the amounts; a minimum of seven digits keeps them from jumping as the
    // sums grow.
    for (int kolumna : {2, 5})
        s->setColumnMinimumWidth(kolumna, fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    // The stretch in column 6 keeps the banknote columns packed to the left.
    s->setColumnStretch(6, 1);
    // The frame stays hidden until code elsewhere shows it.
    Frame1->hide();
    return Frame1;
}

QGroupBox* frmPrzelewB::zbudujZawartoscPaczki() {
    Frame2 = new RamkaZeSciezka(TytulRamkiBezPaczki(), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    MSFlexGrid1 = new SiatkaWirtualna(Frame2);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    Label3 = new QLabel(Frame2);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The lambda uses the Frame2 member, which is assigned before the lambda is called.
    const auto przycisk = [this](const QString& nazwa, const QString& podpis) {
        auto* b = new QPushButton(podpis, Frame2);
        b->setObjectName(nazwa);
        return b;
    };
    QPushButton* cmdUsunRekord =
        przycisk(QStringLiteral("cmdUsunRekord"), QStringLiteral("Usuń &Rekord z Paczki"));
    QPushButton* CmdWyczyscM1 = przycisk(QStringLiteral("CmdWyczyscM1"), QStringLiteral("Wyczyść Zawartość"));
    QPushButton* cmdCloseBOX =
        przycisk(QStringLiteral("cmdCloseBOX"), QStringLiteral("Oznacz jako zamknietą"));
    auto* razem = new QHBoxLayout;
    razem->addWidget(Opis("Razem kwota przelewów ="));
    razem->addWidget(Label3);
    razem->addStretch();
    // Two rows of buttons leave the month's list beside it room for all its columns.
    auto* przyciski = new QGridLayout;
    przyciski->addWidget(cmdUsunRekord, 0, 0);
    przyciski->addWidget(CmdWyczyscM1, 0, 1);
    przyciski->addWidget(cmdCloseBOX, 1, 0);
    przyciski->setColumnStretch(2, 1);
    auto* uklad = new QVBoxLayout(Frame2);
    uklad->addWidget(MSFlexGrid1, 1);
    uklad->addLayout(razem);
    uklad->addLayout(przyciski);
    return Frame2;
}

QGroupBox* frmPrzelewB::zbudujListePaczek() {
    auto* ramka = new QGroupBox(QStringLiteral("Paczki miesiąca"), this);
    txtROKA = new PoleTekstowe(ramka);
    txtROKA->setObjectName(QStringLiteral("txtROKA"));
    UstawSzerokoscZnakow(txtROKA, 5);
    txtMiesiac = new PoleTekstowe(ramka);
    txtMiesiac->setObjectName(QStringLiteral("txtMiesiac"));
    UstawSzerokoscZnakow(txtMiesiac, 3);
    cmdZmien = new QPushButton(QStringLiteral("&Zmnień"), ramka);
    cmdZmien->setObjectName(QStringLiteral("cmdZmien"));
    MSFlexGrid2 = new Siatka(ramka);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));

    const auto etykieta = [ramka](const QString& nazwa) {
        auto* l = new QLabel(ramka);
        l->setObjectName(nazwa);
        return l;
    };
    Label31 = etykieta(QStringLiteral("Label31"));
    // A package starts out shown as Otwarta, in bold.
    Label31->setText(QStringLiteral("Otwarta"));
    QFont pogrubiona = Label31->font();
    pogrubiona.setBold(true);
    Label31->setFont(pogrubiona);
    Label32 = etykieta(QStringLiteral("Label32"));
    Label34 = etykieta(QStringLiteral("Label34"));
    Label35 = etykieta(QStringLiteral("Label35"));

    auto* CmdUsunpaczke = new QPushButton(QStringLiteral("&Usuń Paczkę"), ramka);
    CmdUsunpaczke->setObjectName(QStringLiteral("CmdUsunpaczke"));
    auto* cmdDoEcorponet = new QPushButton(QStringLiteral("Paczka &Do Ecorponet"), ramka);
    cmdDoEcorponet->setObjectName(QStringLiteral("cmdDoEcorponet"));

    auto* miesiac = new QHBoxLayout;
    miesiac->addWidget(Opis("RRRR"));
    miesiac->addWidget(txtROKA);
    miesiac->addWidget(Opis("MM"));
    miesiac->addWidget(txtMiesiac);
    miesiac->addWidget(cmdZmien);
    miesiac->addStretch();
    miesiac->addWidget(Opis("Status Paczki ="));
    miesiac->addWidget(Label31);

    auto* sumy = new QHBoxLayout;
    sumy->addWidget(Opis("Kwota przelana w miesiacu "));
    sumy->addWidget(Label34);
    sumy->addWidget(Opis("="));
    sumy->addWidget(Label32);
    sumy->addStretch();
    sumy->addWidget(Opis("Przelewów:"));
    sumy->addWidget(Label35);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(CmdUsunpaczke);
    przyciski->addStretch();
    przyciski->addWidget(cmdDoEcorponet);

    auto* uklad = new QVBoxLayout(ramka);
    uklad->addLayout(miesiac);
    uklad->addWidget(MSFlexGrid2, 1);
    uklad->addLayout(sumy);
    uklad->addLayout(przyciski);
    return ramka;
}

QGroupBox* frmPrzelewB::zbudujWyslane() {
    auto* ramka = new QGroupBox(QStringLiteral("Paczki wysłane do Ekorponet"), this);
    FileList1 = new QListWidget(ramka);
    FileList1->setObjectName(QStringLiteral("FileList1"));
    // The list takes what height its row leaves; it never makes the row taller.
    FileList1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The list keeps at least three text lines plus 8 pixels, even though its size policy gives
    // way to the row.
    FileList1->setMinimumHeight(3 * FileList1->fontMetrics().height() + 8);
    auto* CmdUsunWskazanPaczke = new QPushButton(QStringLiteral("Usuń wskazaną paczkę z Ecoropnet"), ramka);
    CmdUsunWskazanPaczke->setObjectName(QStringLiteral("CmdUsunWskazanPaczke"));
    Label13 = new EtykietaSciezki(ramka);
    Label13->setObjectName(QStringLiteral("Label13"));
    auto* uklad = new QVBoxLayout(ramka);
    uklad->addWidget(FileList1, 1);
    uklad->addWidget(CmdUsunWskazanPaczke);
    uklad->addWidget(Opis("Historia paczek wysłanych"));
    uklad->addWidget(Label13);
    return ramka;
}

// The grids' columns are the window's design: a load that ends early still leaves them in place.
void frmPrzelewB::ustawSiatki() {
    // No fixed column on the left: every column of the package grid holds data.
    MSFlexGrid1->setFixedCols(0);
    MSFlexGrid1->setCols(KolumnSiatkiPaczki);
    MSFlexGrid1->setLiczbyDoPrawej(true);
    // Each column gets its header, a bold header cell and the fixed width from
    // KolumnySiatkiPaczki.
    for (int c = 0; c < KolumnSiatkiPaczki; ++c) {
        MSFlexGrid1->setNaglowek(c, NaglowekKolumnyPaczki(c));
        MSFlexGrid1->setCellFontBold(0, c, true);
        // The window fits the columns itself, from each one's longest text.
        MSFlexGrid1->setColDopasowanie(c, false);
        MSFlexGrid1->setColWidth(c, KolumnySiatkiPaczki[size_t(c)].szerokosc);
    }
    // Columns are found through the package field they show, so reordering the columns does not
    // move the colours.
    const int brutto = KolumnaPolaPaczki(PaczkaKwotaB);
    MSFlexGrid1->setColBackColor(brutto, KoloryZawartosci::Brutto);
    MSFlexGrid1->setColForeColor(brutto, KoloryZawartosci::Tekst);
    MSFlexGrid1->setColForeColor(KolumnaPolaPaczki(PaczkaSplacono), KoloryZawartosci::Tekst);
    // The month's list has as many columns as KolumnyListyPaczek has entries; the loop below reads
    // the count back from the grid.
    MSFlexGrid2->setCols(int(KolumnyListyPaczek.size()));
    for (int c = 0; c < MSFlexGrid2->Cols(); ++c) {
        MSFlexGrid2->setColWidth(c, KolumnyListyPaczek[size_t(c)].szerokosc);
        MSFlexGrid2->setTextMatrix(0, c, QString::fromUtf8(KolumnyListyPaczek[size_t(c)].naglowek));
        MSFlexGrid2->setCellFontBold(0, c, true);
    }
    // The package's path is cut to its file name, so that the totals beside it stay in sight.
    constexpr int KolumnaNazwyPaczki = 1;
    MSFlexGrid2->setColDopasowanie(KolumnaNazwyPaczki, false);
    MSFlexGrid2->setColWidth(KolumnaNazwyPaczki, 2500);
}

// Tab follows the screen: each column of the upper row from the top, the contractor first, as a transfer is
// typed; then the packages below, left to right; the frames' rows each from the left.
void frmPrzelewB::ustawKolejnoscTab() {
    // findChild returns null if no child has exactly this name, so the names must match those
    // given when the buttons were made.
    const auto k = [this](const char* nazwa) { return findChild<QWidget*>(QString::fromUtf8(nazwa)); };
    QList<QWidget*> kolejnosc = {txtSkrotK,     txtNrKol,       txtRodzKl, txtNazwa1K,     txtNazwa2K,
                                 txtKODK,       txtPoczta,      txtAdresK, txtUlicaK,      txtNumerDomuK,
                                 txtNrLok,      txtBankK,       txtKontoK, txtNIPK,        cmdSprNIP,
                                 txtKodIden,    txtTelefon,     txtMail,   k("cmdZnajdź"), k("cmdZmianyK"),
                                 k("cmdDodaj"), k("cmdPodglad")};
    // The radio buttons come in the table's order, left to right and row by row.
    for (QRadioButton* op : opRodzaj_)
        kolejnosc << op;
    kolejnosc << txtRok << txtOkres << txtNrOkresu << txtSymbol << CmdSeryjny << txtTytulem1 << txtKwotaK
              << txtVat << txtKwotaBrutto << k("cmdDoPaczki") << k("cmdDRUKUJ");
    // The banknote rows pair a small note on the left with a large one on the right.
    const size_t wierszy = txtBanknoty_.size() / 2;
    // With 8 banknotes, wierszy is 4 and the order is 0, 4, 1, 5, 2, 6, 3, 7: each left note, then
    // the right note of the same row.
    for (size_t w = 0; w < wierszy; ++w)
        kolejnosc << txtBanknoty_[w] << txtBanknoty_[w + wierszy];
    kolejnosc << optdruk1 << optdruk2 << FileList1 << k("CmdUsunWskazanPaczke") << MSFlexGrid1
              << k("cmdUsunRekord") << k("CmdWyczyscM1") << k("cmdCloseBOX") << txtROKA << txtMiesiac
              << cmdZmien << MSFlexGrid2 << k("CmdUsunpaczke") << k("cmdDoEcorponet") << cmdPlatnosci
              << wyjscie;
    UstawKolejnoscTab(kolejnosc);
    // Focus starts on the contractor's short name, the first field in the tab order.
    txtSkrotK->setFocus();
}

void frmPrzelewB::polacz() {
    connect(wyjscie, &QPushButton::clicked, this, &frmPrzelewB::wyjscie_Click);
    connect(cmdPlatnosci, &QPushButton::clicked, this, &frmPrzelewB::cmdPlatnosci_Click);
    // Zmień reloads the package list for the year and month typed beside it.
    connect(cmdZmien, &QPushButton::clicked, this, &frmPrzelewB::OdswiezListePaczek);
    polaczKontrahenta();
    connect(MSFlexGrid1, &SiatkaWirtualna::Click, this, &frmPrzelewB::MSFlexGrid1_Click);
    connect(MSFlexGrid2, &Siatka::Click, this, &frmPrzelewB::MSFlexGrid2_Click);
    connect(FileList1, &QListWidget::itemClicked, this, &frmPrzelewB::FileList1_Click);
    // The lambda looks a button up by its object name, using the same names given when the frames
    // were built.
    const auto przycisk = [this](const char* nazwa) { return findChild<QPushButton*>(QLatin1String(nazwa)); };
    connect(przycisk("cmdDoPaczki"), &QPushButton::clicked, this, &frmPrzelewB::cmdDoPaczki_Click);
    connect(przycisk("CmdWyczyscM1"), &QPushButton::clicked, this, &frmPrzelewB::CmdWyczyscM1_Click);
    connect(przycisk("CmdUsunpaczke"), &QPushButton::clicked, this, &frmPrzelewB::CmdUsunpaczke_Click);
    connect(przycisk("cmdUsunRekord"), &QPushButton::clicked, this, &frmPrzelewB::cmdUsunRekord_Click);
    connect(przycisk("CmdUsunWskazanPaczke"), &QPushButton::clicked, this,
            &frmPrzelewB::CmdUsunWskazanPaczke_Click);
    connect(przycisk("cmdDoEcorponet"), &QPushButton::clicked, this, &frmPrzelewB::cmdDoEcorponet_Click);

    for (size_t i = 0; i < RodzajePrzelewow.size(); ++i) {
        const RodzajPrzelewu rodzaj = RodzajePrzelewow[i].rodzaj;
        // Each lambda keeps its own copy of rodzaj, so a click passes the kind that belongs to
        // that button.
        connect(opRodzaj_[i], &QRadioButton::clicked, this, [this, rodzaj] { wybierzRodzaj(rodzaj); });
    }
    connect(txtKODK, &PoleTekstowe::KeyPress, this, &frmPrzelewB::txtKODK_KeyPress);
    connect(txtKwotaK, &PoleTekstowe::Change, this, &frmPrzelewB::txtKwotaK_Change);
    connect(txtKwotaK, &PoleTekstowe::KeyDown, this, &frmPrzelewB::txtKwotaK_KeyDown);
    connect(txtKwotaK, &PoleTekstowe::KeyPress, this, &frmPrzelewB::txtKwotaK_KeyPress);
    for (PoleTekstowe* nazwa : {txtNazwa1K, txtNazwa2K})
        connect(nazwa, &PoleTekstowe::Change, this, [this, nazwa] { txtNazwa_Change(nazwa); });
    connect(txtSymbol, &PoleTekstowe::Change, this, &frmPrzelewB::txtSymbol_Change);
    connect(txtVat, &PoleTekstowe::KeyPress, this, &frmPrzelewB::txtVat_KeyPress);
    connect(txtVat, &PoleTekstowe::Change, this, &frmPrzelewB::txtVat_Change);
    connect(txtTytulem1, &PoleTekstowe::KeyPress, this, &frmPrzelewB::txtTytulem1_KeyPress);
    connect(cmdSprNIP, &QPushButton::clicked, this, &frmPrzelewB::cmdSprNIP_Click);
    connect(CmdSeryjny, &QPushButton::clicked, this, &frmPrzelewB::CmdSeryjny_Click);
    // A change in any banknote count runs the whole recount, and key presses in those fields go
    // through txtBanknot_KeyPress.
    for (PoleTekstowe* liczba : txtBanknoty_) {
        connect(liczba, &PoleTekstowe::Change, this, &frmPrzelewB::PrzeliczBanknoty);
        connect(liczba, &PoleTekstowe::KeyPress, this, &frmPrzelewB::txtBanknot_KeyPress);
    }
}
