#include "transfers/frmNumeracjaMM.h"

#include "shared/BladPliku.h"
#include "shared/DataDzis.h"
#include "shared/Komunikaty.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Procedury.h"
#include "shared/Sciezki.h"
#include "shared/Zegar.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Siatka.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int Kolumn = 7; // the last one stays empty
constexpr int KolumnaTypu = 5;
constexpr int SzerokoscNumeru = 600;
constexpr int SzerokoscKolumny = 1100;
constexpr quint32 Czerwony = 255;

struct EdycjaKolumny {
    const char* prosba;
    const char* przedWartoscia;
    const char* tytul;
};
// Columns 1 to 5 in order; the type is the only text.
constexpr EdycjaKolumny Edycje[] = {
    {"Wpisz nowy nr początkowy !", "Numer zmieniany = ", "Zmiana nr początkowego Paczki!"},
    {"Wpisz nowy nr końcowy !", "Numer zmieniany = ", "Zmiana nr końcowego Paczki!"},
    {"Wpisz nowy nr początkowy Przelewu!", "Numer zmieniany = ", "Zmiana nr początkowego Przelewu!"},
    {"Wpisz nowy nr końcowy Przelewu !", "Numer zmieniany = ", "Zmiana nr końcowego Przelewu!"},
    {"Wpisz kod numeracji m lub c !", "wartość zmieniana = ", "Zmiana kodu numeracji !"},
};

const QString BlednyNumer = QStringLiteral(
    "Numer paczki i przelewu musi być liczbą całkowitą od 0 do 999999999, wpisaną samymi cyframi.\n"
    "Wpisano: \"%1\"\n"
    "Numer w tabeli pozostaje bez zmian.");
const QString TytulBlednegoNumeru = QStringLiteral("Błędny numer");
const QString NiepelnaTabela =
    QStringLiteral("Tabela numeracji %1 nie została wczytana w całości (wczytano miesięcy: %2 z 12).\n"
                   "Zapis całej tabeli z okna mógłby ją zniszczyć - zmiany nie zostały zapisane.");
const QString NieZapisana = QStringLiteral("Tabela numeracji %1 nie została zapisana.\n%2\n"
                                           "Plik pozostaje taki, jaki był przed zapisem.");
const QString TytulNieZapisanej = QStringLiteral("Numeracja nie zapisana");

QString PlikTabeli() {
    return SciezkaNumeracji(Zm().SciezkaDanych, DataDzis().year());
}

// Numbers are whole, at least 0 and no longer than the table takes: anything else would be saved as a
// number the user never meant, or make the table unreadable.
std::optional<int> NumerWpisany(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const int numer = t.toInt(&ok);
    return ok && numer <= NajwiekszyNumerNumeracji ? std::optional<int>(numer) : std::nullopt;
}
} // namespace

frmNumeracjaMM::frmNumeracjaMM(QWidget* rodzic) : OknoBazowe(rodzic) {
    setObjectName(QStringLiteral("frmNumeracjaMM"));
    setWindowTitle(QStringLiteral("Numeracja Paczek i Przelewów"));
    zbudujOkno();
}

void frmNumeracjaMM::zbudujOkno() {
    MSFlexGrid2 = new Siatka(this);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    txtWskaznik = new PoleTekstowe(this);
    txtWskaznik->setObjectName(QStringLiteral("txtWskaznik"));
    txtWskaznik->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 16);
    Label1 = new QLabel(QStringLiteral("Numeracja miesięczna = m , ciągła = c"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    struct Przycisk {
        const char* nazwa;
        const char* napis;
        void (frmNumeracjaMM::*obsluga)();
    };
    static const Przycisk Przyciski[] = {
        {"cmdZapiszZmiany", "&Zapisz zmiany", &frmNumeracjaMM::cmdZapiszZmiany_Click},
        {"cmdKoniec", "&Koniec", &frmNumeracjaMM::cmdKoniec_Click},
    };
    auto* dol = new QHBoxLayout;
    dol->addWidget(txtWskaznik);
    dol->addWidget(Label1);
    dol->addStretch();
    for (const Przycisk& p : Przyciski) {
        auto* b = new QPushButton(QString::fromUtf8(p.napis), this);
        b->setObjectName(QString::fromUtf8(p.nazwa));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, p.obsluga);
        dol->addWidget(b);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(MSFlexGrid2, 1);
    uklad->addLayout(dol);
    resize(680, 420);

    connect(MSFlexGrid2, &Siatka::Click, this, &frmNumeracjaMM::MSFlexGrid2_Click);
}

void frmNumeracjaMM::Form_Load() {
    // 1.
    setWindowTitle(QStringLiteral("Numeracja dokumentów MM w ") + QString::number(DataDzis().year()) +
                   QStringLiteral("r."));
    // 2.
    UstawNaglowek();
    // 3. to 5. A missing table is this year's first use: it starts monthly. Any other failure shows
    // what could be read and says nothing.
    Zm().PlikNumeracji = PlikTabeli();
    const OdczytNumeracji odczyt = CzytajLubUtworzNumeracje(Zm().PlikNumeracji, TypNumeracji::Miesieczna);
    PokazTabele(odczyt);
    txtWskaznik->setText(odczyt.linie.isEmpty() ? QString() : odczyt.linie.last().typ);
    // A damaged table is shown as it was read, so the user can see what to mend, but a save from that
    // reading would write the damage back as months.
    uszkodzona_ = odczyt.blad == NrBledu::KoniecPliku;
    if (uszkodzona_) {
        MsgBox(
            OpisUszkodzonejNumeracji(Zm().PlikNumeracji) +
                QStringLiteral("\nTabela jest pokazana tak, jak ją odczytano; nie zostanie zapisana z tego "
                               "okna, dopóki plik nie zostanie naprawiony."),
            Ikona::Krytyczna, Przyciski::OK, TytulUszkodzonejNumeracji);
    }
}

void frmNumeracjaMM::UstawNaglowek() {
    MSFlexGrid2->setCols(Kolumn);
    MSFlexGrid2->setColWidth(0, SzerokoscNumeru);
    for (int c = 1; c <= KolumnaTypu; ++c)
        MSFlexGrid2->setColWidth(c, SzerokoscKolumny);
    for (int c = 0; c < Kolumn; ++c) {
        MSFlexGrid2->setTextMatrix(
            0, c,
            c < int(UkladNumeracji.size()) ? QString::fromUtf8(UkladNumeracji[size_t(c)].nazwa) : QString());
        MSFlexGrid2->setCellFontBold(0, c, true);
        MSFlexGrid2->setCellForeColor(0, c, Czerwony);
        MSFlexGrid2->setCellAlignment(0, c, Wyrownanie::DoSrodka);
    }
}

void frmNumeracjaMM::PokazTabele(const OdczytNumeracji& odczyt) {
    MSFlexGrid2->WyczyscDoNaglowka();
    for (const LiniaNumeracji& linia : odczyt.linie)
        MSFlexGrid2->AddItem(TekstyLinii(linia).join(QLatin1Char('\t')));
}

void frmNumeracjaMM::MSFlexGrid2_Click() {
    // 1.
    const int r = MSFlexGrid2->MouseRow();
    const int c = MSFlexGrid2->MouseCol();
    if (r < 1 || c < 1 || c > KolumnaTypu) return;
    // 2.
    const EdycjaKolumny& e = Edycje[c - 1];
    const QString pytanie = QString::fromUtf8(e.prosba) + QLatin1Char('\n') + QString::number(r) +
                            QLatin1Char('.') + MSFlexGrid2->TextMatrix(r, 1) + QLatin1Char('\n') +
                            QString::fromUtf8(e.przedWartoscia) + MSFlexGrid2->TextMatrix(r, c);
    const std::optional<QString> odpowiedz =
        InputBox(pytanie, QString::fromUtf8(e.tytul) + QStringLiteral(" pozycja ") + QString::number(r));
    // 3. Cancel keeps the cell; an empty answer empties it, and the save stores 0 there. The file
    // changes only on save.
    if (!odpowiedz) return;
    if (c == KolumnaTypu || odpowiedz->isEmpty()) {
        MSFlexGrid2->setTextMatrix(r, c, ZamienCudzyslow(*odpowiedz));
        return;
    }
    const std::optional<int> numer = NumerWpisany(*odpowiedz);
    if (!numer) {
        MsgBox(BlednyNumer.arg(*odpowiedz), Ikona::Wykrzyknik, Przyciski::OK, TytulBlednegoNumeru);
        return;
    }
    MSFlexGrid2->setTextMatrix(r, c, QString::number(*numer));
}

void frmNumeracjaMM::cmdZapiszZmiany_Click() {
    // 1.
    Zm().PlikNumeracji = PlikTabeli();
    // A table read only in part would be written back with the missing months lost. Rows past December
    // are no month of the table and are left out.
    const int wierszy = MSFlexGrid2->Rows() - 1;
    if (wierszy < MiesiecyNumeracji) {
        MsgBox(NiepelnaTabela.arg(Zm().PlikNumeracji).arg(wierszy), Ikona::Krytyczna, Przyciski::OK,
               TytulNieZapisanej);
        return;
    }
    if (uszkodzona_) {
        MsgBox(OpisUszkodzonejNumeracji(Zm().PlikNumeracji) +
                   QStringLiteral("\nZmiany nie zostały zapisane."),
               Ikona::Krytyczna, Przyciski::OK, TytulNieZapisanej);
        return;
    }
    // 2.
    QList<LiniaNumeracji> linie;
    for (int r = 1; r <= MiesiecyNumeracji; ++r) {
        QStringList komorki;
        for (int c = 0; c <= KolumnaTypu; ++c)
            komorki.append(MSFlexGrid2->TextMatrix(r, c));
        linie.append(LiniaZTekstow(r, komorki));
    }
    // 3. The new table replaces the old one in one step, or the old one stays.
    try {
        ZapiszNumeracje(Zm().PlikNumeracji, linie);
    } catch (const BladPliku& b) {
        MsgBox(NieZapisana.arg(Zm().PlikNumeracji,
                               OpisBleduPliku(b).value_or(QStringLiteral("Błąd nr %1.").arg(b.numer()))),
               Ikona::Krytyczna, Przyciski::OK,
               TytulNieZapisanej);
        return;
    }
    // 4.
    PokazTabele(CzytajNumeracje(Zm().PlikNumeracji));
}

void frmNumeracjaMM::cmdKoniec_Click() {
    Zwolnij();
}
