#pragma once

#include "invoices/KolmarFirmy.h"
#include "kolmar/PlikFakturyZakupu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The invoice view (`frmKorektaFakturyZ`): one purchase invoice as its file holds it, its lines with the
// margin of each, and its totals. It reads only.

inline constexpr int KolumnPodgladu = 21;
struct KolumnaPodgladu {
    const char* naglowek; // UTF-8
    int szerokosc;        // twips
};
extern const std::array<KolumnaPodgladu, KolumnPodgladu> KolumnyPodgladu;

// The document types of the type list, in its order.
enum class TypFaktury { Vat, OdwrotneObciazenie, PodzielonaPlatnosc };

struct PodgladFaktury {
    QString sciezka;
    int blad = 0;                              // 0, or why the view is empty or stops (53: no such invoice)
    std::optional<UszkodzonaLinia> przerwanie; // a damaged line: the lines before it are shown
    QString tytul;                             // the window's caption, once the header is read
    std::optional<NaglowekFakturyZakupu> naglowek;
    std::optional<TypFaktury> typ;
    QString numerKolejny; // characters 7-11 of the file name
    QList<QStringList> wiersze;
    // The totals, empty unless every line was read: net and VAT with two decimals, the gross amount in
    // its shortest form.
    QString netto, vat, brutto;
};

// The view of the invoice `nazwa` of the company's Kolmar folder; a name that is not an invoice's is a
// missing invoice.
PodgladFaktury CzytajPodgladFaktury(const KolmarFirmy& kolmar, const QString& nazwa);
PodgladFaktury PodgladZPliku(const PlikFakturyZakupu& plik, const QString& nazwa);

// The margin of a line in percent with two decimals; empty when its purchase price is not above 0.
QString MarzaPozycji(const PozycjaFakturyZakupu& pozycja);

inline const QString BrakFakturyZakupu = QStringLiteral("Brak faktury zakupu !");
inline const QString TytulPodgladu = QStringLiteral("Podgląd Faktury zakupu");
