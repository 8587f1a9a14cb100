#pragma once

#include <QString>
#include <array>

class Drukarka;

// What the transfer and cash-deposit slips share: the window's boxes as they stand when the print button is
// pressed, the fields both slips print, the printer settings that space their rows, and the rows themselves.

struct DanePrzelewuDoDruku {
    QString skrot; // txtSkrótK
    QString nazwa1;
    QString nazwa2;
    QString kod;
    QString miejscowosc; // txtAdresK
    QString ulica;
    QString numerDomu;
    QString konto;
    QString kwota;  // txtKwotaK
    QString brutto; // txtKwotaBrutto
    QString tytul;  // txtTytulem1
    QString symbol;
    QString rok;
    QString okres;
    QString nrOkresu;
    // The banknotes of a deposit, in the order of Nominaly: the count boxes and the value labels as shown.
    std::array<QString, 8> sztuki;
    std::array<QString, 8> wartosci;
    QString razemSztuk; // lbRazemSzt
    QString razemKwota; // lbRazemKwotaWplaty
};

// The printer kind and bold print of the settings: the empty rows between the printed ones are sized for
// them, so that the text lands on the pre-printed boxes.
struct UstawieniaDruku {
    QString rodzaj; // "I" needle, "L" laser; any other letter as the inkjet "A"
    bool gruby = false;
    bool igla() const { return rodzaj == QLatin1String("I"); }
    bool laser() const { return rodzaj == QLatin1String("L"); }
};

inline constexpr int SzerokoscKwoty = 14; // the amount field holds a star and 14 characters

// The text followed by blanks, then cut to exactly `szerokosc` characters.
QString Szerokosc(const QString& tekst, int szerokosc);
// Name lines 1 and 2 joined by a blank, upper case, 50 characters. Every upper case on the slips is
// WielkieLitery1250's: a µ on a card or in a title prints as µ, never as the Greek capital Mu.
QString LiniaNazwy(const QString& nazwa1, const QString& nazwa2);
// Postal code, town, street and house number with `odstep` blanks between them, town and street upper
// case, 50 characters.
QString LiniaAdresu(const QString& kod, const QString& miejscowosc, const QString& ulica,
                    const QString& numerDomu, int odstep);
// "*" and the first 14 characters of the amount filled with stars: "*1234,56*******".
QString PoleKwoty(const QString& kwota);
// `wciecie` blanks, "X", 13 blanks and the amount field: the cross and the amount in their boxes.
QString KrzyzIKwota(const QString& poleKwoty, int wciecie);

// The rows of a slip page. A row holds the left copy from column 1 and the right copy at column 58, which
// goes to the next line when the left one has passed column 57; a line ends at the size in force.
class WierszeBlankietu {
  public:
    static constexpr double RozmiarTekstu = 12;
    static constexpr int KolumnaPrawej = 58;

    explicit WierszeBlankietu(Drukarka& drukarka) : d_(drukarka) {}

    // Vertical spacing: line ends with nothing printed, at the size given.
    void pusty(double rozmiar, int ile = 1);
    void wiersz(const QString& lewa, const QString& prawa, double rozmiar = RozmiarTekstu);
    void lewa(const QString& tekst, double rozmiar = RozmiarTekstu);
    // The left copy, then `blankow` blanks printed at the right copy's column.
    void lewaIOdstep(const QString& tekst, int blankow);

  private:
    Drukarka& d_;
};

// The beneficiary's name, address and account and the cross with the amount, in this order, with the right
// copy of each row beside it: the rows both slips open their upper part with, from the top of the page.
using WierszeBeneficjenta = std::array<QString, 4>;
void BeneficjentNaGorze(WierszeBlankietu& w, const WierszeBeneficjenta& lewe,
                        const WierszeBeneficjenta& prawe, const UstawieniaDruku& u);
// The same rows in the lower part, after the spacing that opens it.
void BeneficjentNaDole(WierszeBlankietu& w, const WierszeBeneficjenta& lewe, const WierszeBeneficjenta& prawe,
                       const UstawieniaDruku& u);
