/*
 * Reads, appends to and rewrites package files of ElementowPaczki items, and builds their records.
 * Reading, parsing and planning go straight to the shared record-file routines. An append writes
 * one record a line after making the package folder. A whole rewrite composes one item a line and
 * replaces the file through ZapiszBezpiecznie. The builders make records from a typed transfer or
 * from grid rows, and RekordyZamkniete gives the records as the export closes them.
 */
#include "transfers/PlikPaczki.h"

#include "shared/PlikDanych.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/StatusPaczki.h"

#include <QFileInfo>

OdczytRekordow CzytajPaczke(const QString& sciezka) {
    return CzytajRekordy(sciezka, ElementowPaczki);
}

OdczytRekordow RozbierzPaczke(const QByteArray& dane) {
    return RozbierzRekordy(dane, ElementowPaczki);
}

void DopiszDoPaczki(const QString& sciezka, const RekordPaczki& rekord) {
    // Only the package folder itself is made: a missing data folder is the caller's error (76). Its path is
    // taken as written, for the disk to resolve as it resolves the append's.
    UtworzFolder(QFileInfo(sciezka).path());
    DopiszRekordy(sciezka, ElementowPaczki, {rekord}, Uklad::RekordWLinii);
}

PlanDopisania PlanDopisaniaDoPaczki(const QString& sciezka, const RekordPaczki& rekord) {
    return PlanujDopisanieRekordow(sciezka, ElementowPaczki, {rekord}, Uklad::RekordWLinii);
}

QByteArray ZlozPaczke(const QList<RekordPaczki>& rekordy) {
    return ZlozRekordy(rekordy, Uklad::ElementWLinii);
}

void ZapiszPaczke(const QString& sciezka, const QList<RekordPaczki>& rekordy) {
    ZapiszBezpiecznie(sciezka, ZlozPaczke(rekordy));
}

QString DataRekordu(const QDate& dzis) {
    return dzis.toString(QStringLiteral("yyyy-MM-dd"));
}

RekordPaczki RekordPrzelewuRecznego(const PrzelewReczny& p, RodzajPrzelewu rodzaj, const QDate& dataDzis,
                                    int numerPaczki, int pozycja, bool nowaPaczka) {
    // The due date and the payment date are both today's, and the amount paid is the gross amount,
    // so the transfer is recorded as settled in full.
    const QString dzis = DataRekordu(dataDzis);
    TekstyRekorduPaczki t;
    t[PaczkaNazwa1] = p.nazwa1;
    t[PaczkaNazwa2] = p.nazwa2;
    t[PaczkaKonto] = p.konto;
    t[PaczkaKwotaN] = p.kwotaNetto;
    t[PaczkaVat] = p.vat;
    t[PaczkaKwotaB] = p.kwotaBrutto;
    t[PaczkaTytulem] = p.tytul;
    t[PaczkaTerminSplaty] = dzis;
    t[PaczkaSplacono] = p.kwotaBrutto;
    t[PaczkaDataSplaty] = dzis;
    t[PaczkaOznPrz] = QStringLiteral("Spłacona");
    t[PaczkaUlica] = p.ulica;
    t[PaczkaNrDomu] = p.numerDomu;
    t[PaczkaAdres] = p.adres;
    t[PaczkaKod] = p.kod;
    t[PaczkaSkrot] = p.skrot;
    t[PaczkaBank] = p.bank;
    t[PaczkaNrPaczki] = NumerPaczkiNN(numerPaczki);
    // The position goes in as a text here; RekordyZamkniete later replaces it with a bare number.
    t[PaczkaNrPrzel] = QString::number(pozycja);
    t[PaczkaNip] = p.nip;
    t[PaczkaStatus] = TekstStatusu(StatusPaczki::Otwarta);
    t[PaczkaTypZlec] = KodTransakcji(rodzaj);
    t[PaczkaTypDok] = KlasyfikacjaPrzelewu(rodzaj);
    t[PaczkaKodIden] = p.kodIden;
    RekordPaczki r = RekordZTekstow(t);
    // Set on the built record, over what RekordZTekstow made: a new package's rest to pay is an
    // empty text, a joining transfer's the bare number 0, and the invoice number is left empty.
    r[PaczkaKwDoSplaty] = nowaPaczka ? Element::Tekst(QString()) : Element::Liczba(qint64(0));
    r[PaczkaNrKolFakt] = Element::Pusty();
    return r;
}

QList<RekordPaczki> RekordyZWierszy(const QList<QStringList>& wiersze) {
    QList<RekordPaczki> rekordy;
    rekordy.reserve(wiersze.size());
    for (const QStringList& wiersz : wiersze) {
        TekstyRekorduPaczki t = TekstyZWierszaSiatki(wiersz);
        // Numbered by the count already built, so positions run 1, 2, 3 in row order: after row 2
        // of three is deleted, the two rows left get 1 and 2.
        t[PaczkaNrPrzel] = QString::number(rekordy.size() + 1);
        rekordy.append(RekordZTekstow(t));
    }
    return rekordy;
}

// Works on its own copy of the list: each position becomes the bare number i + 1 and each state
// the closed state's text.
QList<RekordPaczki> RekordyZamkniete(QList<RekordPaczki> rekordy) {
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        rekordy[i][PaczkaNrPrzel].zamien(Element::Liczba(qint64(i + 1)));
        rekordy[i][PaczkaStatus].zamien(Element::Tekst(TekstStatusu(StatusPaczki::Zamknieta)));
    }
    return rekordy;
}
