#pragma once

#include <QList>
#include <QString>
#include <array>

// MojaFirma.txt: the own companies, 16 quoted texts a record, one item per line.

enum PoleFirmy {
    FirmaNr,
    FirmaSkrot,
    FirmaNazwa1,
    FirmaNazwa2,
    FirmaKod,
    FirmaAdres,
    FirmaUlica,
    FirmaNumerDomu,
    FirmaKonto1,
    FirmaKonto2,
    FirmaKonto3,
    FirmaKonto4,
    FirmaTypIdent,
    FirmaNipPesel,
    FirmaSciezkaKolmar,
    FirmaSciezkaEcorponet,
    ElementowFirmy
};

using RekordMojejFirmy = std::array<QString, ElementowFirmy>;

inline const QString NazwaPlikuMojejFirmy = QStringLiteral("MojaFirma.txt");

struct OdczytFirm {
    QList<RekordMojejFirmy> firmy;
    int blad = 0; // a file error, or 62 when the last record is cut (the complete ones are kept)
};

OdczytFirm CzytajFirmy(const QString& sciezka);
// Rewrites the whole file in one step, every item quoted (throws BladPliku).
void ZapiszFirmy(const QString& sciezka, const QList<RekordMojejFirmy>& firmy);
// The file of one record written when none exists: the short name upper-cased, items 5, 8, 9 and 10
// as empty lines.
void UtworzPlikFirm(const QString& sciezka, const QString& skrot);

// Record numbers are stored with one blank in front (" 1") and matched by their value.
QString NumerFirmy(int numer);
int WartoscNumeru(const QString& numer);
qsizetype ZnajdzFirmePoNumerze(const QList<RekordMojejFirmy>& firmy, const QString& numer); // -1 if none
qsizetype ZnajdzFirmePoSkrocie(const QList<RekordMojejFirmy>& firmy, const QString& skrot); // -1 if none

// The writers' rules.
QList<RekordMojejFirmy> PonumerowaneFirmy(QList<RekordMojejFirmy> firmy);
QList<RekordMojejFirmy> FirmyZNowym(QList<RekordMojejFirmy> firmy);
QList<RekordMojejFirmy> FirmyBezSkrotu(const QList<RekordMojejFirmy>& firmy, const QString& skrot);

// "Nazwa1|Nazwa2|Kod Miejscowosc Ulica Numer": the sender as the bank line carries it.
QString OpisNadawcy(const QString& nazwa1, const QString& nazwa2, const QString& kod,
                    const QString& miejscowosc, const QString& ulica, const QString& numerDomu);
