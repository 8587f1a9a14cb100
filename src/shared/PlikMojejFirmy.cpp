/*
 * Converts the own-companies file to and from lists of 16-text records and keeps its numbering
 * rules. Readers take only complete records from CzytajRekordy. The list-editing helpers pass
 * their result through PonumerowaneFirmy, so numbers run 1..n in list order, and ZapiszFirmy
 * rewrites the whole file. Records are found by the numeric value of their number or by their
 * short name, ignoring case.
 */
#include "shared/PlikMojejFirmy.h"

#include "shared/PlikDanych.h"
#include "shared/TekstPliku.h"
#include "shared/ZapisSekwencyjny.h"

OdczytFirm CzytajFirmy(const QString& sciezka) {
    OdczytFirm wynik;
    const OdczytRekordow odczyt = CzytajRekordy(sciezka, ElementowFirmy);
    wynik.blad = odczyt.blad;
    // Only complete records are converted; the items of a cut last record are dropped, while blad
    // carries the error.
    for (const Rekord& r : odczyt.rekordy) {
        RekordMojejFirmy firma;
        for (int i = 0; i < ElementowFirmy; ++i)
            firma[i] = r[i].tekst();
        wynik.firmy.append(firma);
    }
    return wynik;
}

void ZapiszFirmy(const QString& sciezka, const QList<RekordMojejFirmy>& firmy) {
    QList<Rekord> rekordy;
    for (const RekordMojejFirmy& firma : firmy) {
        Rekord r;
        for (const QString& pole : firma)
            r.append(Element::Tekst(pole));
        rekordy.append(r);
    }
    ZapiszBezpiecznie(sciezka, ZlozRekordy(rekordy, Uklad::ElementWLinii));
}

void UtworzPlikFirm(const QString& sciezka, const QString& skrot) {
    Rekord r;
    for (int i = 0; i < ElementowFirmy; ++i)
        r.append(Element::Tekst(QString()));
    r[FirmaNr] = Element::Tekst(NumerFirmy(1));
    r[FirmaSkrot] = Element::Tekst(skrot.toUpper());
    // The record starts as sixteen empty texts, and these four positions are then stored as
    // Element::Pusty rather than as texts.
    for (int i : {FirmaKod, FirmaNumerDomu, FirmaKonto1, FirmaKonto2})
        r[i] = Element::Pusty();
    ZapiszBezpiecznie(sciezka, ZlozRekord(r, Uklad::ElementWLinii));
}

QString NumerFirmy(int numer) {
    return QLatin1Char(' ') + QString::number(numer);
}

int WartoscNumeru(const QString& numer) {
    // toInt gives 0 for a text that is not a number, so such a record matches a search for " 0" or
    // for any unreadable number.
    return numer.trimmed().toInt();
}

qsizetype ZnajdzFirmePoNumerze(const QList<RekordMojejFirmy>& firmy, const QString& numer) {
    const int szukany = WartoscNumeru(numer);
    for (qsizetype i = 0; i < firmy.size(); ++i)
        if (WartoscNumeru(firmy[i][FirmaNr]) == szukany) return i;
    return -1;
}

qsizetype ZnajdzFirmePoSkrocie(const QList<RekordMojejFirmy>& firmy, const QString& skrot) {
    for (qsizetype i = 0; i < firmy.size(); ++i)
        if (firmy[i][FirmaSkrot].toUpper() == skrot.toUpper()) return i;
    return -1;
}

QList<RekordMojejFirmy> PonumerowaneFirmy(QList<RekordMojejFirmy> firmy) {
    for (qsizetype i = 0; i < firmy.size(); ++i)
        firmy[i][FirmaNr] = NumerFirmy(int(i) + 1);
    return firmy;
}

QList<RekordMojejFirmy> FirmyZNowym(QList<RekordMojejFirmy> firmy) {
    RekordMojejFirmy nowa;
    const QString numer = NumerFirmy(int(firmy.size()) + 1);
    nowa[FirmaNr] = numer;
    // With two records the new one gets number " 3" and short name "NOWY 3", blank included, and
    // takes both program paths of the last record.
    nowa[FirmaSkrot] = QStringLiteral("NOWY") + numer;
    if (!firmy.isEmpty()) {
        nowa[FirmaSciezkaKolmar] = firmy.last()[FirmaSciezkaKolmar];
        nowa[FirmaSciezkaEcorponet] = firmy.last()[FirmaSciezkaEcorponet];
    }
    firmy = PonumerowaneFirmy(firmy);
    firmy.append(nowa);
    return firmy;
}

QList<RekordMojejFirmy> FirmyBezSkrotu(const QList<RekordMojejFirmy>& firmy, const QString& skrot) {
    QList<RekordMojejFirmy> zostaja;
    for (const RekordMojejFirmy& f : firmy)
        if (f[FirmaSkrot].toUpper() != skrot.toUpper()) zostaja.append(f);
    return PonumerowaneFirmy(zostaja);
}

QString OpisNadawcy(const QString& nazwa1, const QString& nazwa2, const QString& kod,
                    const QString& miejscowosc, const QString& ulica, const QString& numerDomu) {
    // A "|" typed into a part would open a line of its own in the bank's field.
    return BezKreski(nazwa1) + QLatin1Char('|') + BezKreski(nazwa2) + QLatin1Char('|') +
           BezKreski(kod + QLatin1Char(' ') + miejscowosc + QLatin1Char(' ') + ulica + QLatin1Char(' ') +
                     numerDomu);
}
