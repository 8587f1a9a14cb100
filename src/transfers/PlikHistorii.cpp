#include "transfers/PlikHistorii.h"

#include "shared/BladPliku.h"
#include "shared/LiniePliku.h"
#include "shared/PlikDanych.h"
#include "shared/Sciezki.h"
#include "shared/TekstPliku.h"
#include "transfers/OgonHistorii.h"
#include "transfers/RodzajePrzelewow.h"
#include "transfers/StatusPaczki.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
constexpr int DlugoscSkrotu = 8;
constexpr int DlugoscTytulu = 38;

bool otwieraWpisWydruku(const OdczytElementow& odczyt) {
    static const QRegularExpression data(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(\d\d,\d\d,\d{4})")));
    return !odczyt.ucietyTekst && odczyt.elementy.size() == 1 &&
           odczyt.elementy[0].rodzaj() == RodzajElementu::Tekst &&
           data.match(odczyt.elementy[0].tekst()).hasMatch();
}

qint64 dopiszWpis(const QString& sciezka, const QByteArray& dane) {
    return DopiszDoHistorii(sciezka, dane);
}

bool resztaPusta(const QList<LiniaPliku>& linie, qsizetype od) {
    for (qsizetype i = od; i < linie.size(); ++i)
        if (!linie[i].pusta()) return false;
    return true;
}
} // namespace

Rekord ElementyWpisuWydruku(const WpisWydruku& wpis) {
    const QString skrot =
        (TekstDoCytatu(wpis.skrot) + QString(DlugoscSkrotu, QLatin1Char('_'))).left(DlugoscSkrotu);
    const QString tytul = TekstDoCytatu(wpis.tytul).leftJustified(DlugoscTytulu, QLatin1Char(' '), true) +
                          QLatin1Char('|') + QString(10, QLatin1Char(' '));
    return {Element::Tekst(wpis.data.toString(QStringLiteral("dd,MM,yyyy"))),
            Element::Tekst(WielkieLitery1250(skrot)), Element::Tekst(TekstDoCytatu(wpis.konto)),
            Element::Tekst(TekstDoCytatu(wpis.kwota)), Element::Tekst(tytul)};
}

std::optional<QString> SciezkaPlikuHistorii(const QString& folderDanych, const QString& skrotFirmy) {
    if (!PoprawnySkrotFirmy(skrotFirmy)) return std::nullopt;
    return ZnajdzBezWielkosciLiter(folderDanych, {skrotFirmy + QStringLiteral(".dat")});
}

PlikHistorii RozbierzHistorie(const QByteArray& dane) {
    PlikHistorii plik;
    const QList<LiniaPliku> linie = PodzielNaLinie(dane);
    // A line that fits nothing at the very end is an append cut short; anywhere else it is foreign.
    const auto stop = [&](qsizetype i) {
        plik.blad = resztaPusta(linie, i + 1) ? NrBledu::KoniecPliku : NrBledu::NiezgodnyTyp;
        plik.liniaBledu = linie[i].numer;
        return plik;
    };
    qsizetype i = 0;
    while (i < linie.size()) {
        if (linie[i].pusta()) {
            ++i;
            continue;
        }
        OdczytElementow odczyt = RozbierzElementy(linie[i].tresc);
        if (!odczyt.ucietyTekst && odczyt.elementy.size() == ElementowPaczki) {
            plik.wpisy.append(
                {RodzajWpisuHistorii::Rekord, std::move(odczyt.elementy), linie[i].bajty(), linie[i].numer});
            plik.koniec = linie[i].poKoncu();
            ++i;
            continue;
        }
        if (!otwieraWpisWydruku(odczyt)) return stop(i);
        WpisHistorii wpis{RodzajWpisuHistorii::Wydruk, std::move(odczyt.elementy), linie[i].bajty(),
                          linie[i].numer};
        for (int k = 1; k < ElementowWpisuWydruku; ++k) {
            if (i + k >= linie.size()) {
                plik.blad = NrBledu::KoniecPliku;
                plik.liniaBledu = linie[i].numer;
                return plik;
            }
            const LiniaPliku& linia = linie[i + k];
            OdczytElementow element = RozbierzElementy(linia.tresc);
            if (linia.tresc.isEmpty())
                element.elementy = {Element::Pusty()}; // an empty line is an empty item
            if (element.ucietyTekst || element.elementy.size() != 1) return stop(i + k);
            wpis.elementy.append(element.elementy[0]);
            wpis.surowe += linia.bajty();
        }
        plik.wpisy.append(std::move(wpis));
        plik.koniec = linie[i + ElementowWpisuWydruku - 1].poKoncu();
        i += ElementowWpisuWydruku;
    }
    return plik;
}

qsizetype KoniecHistorii(const QByteArray& dane, const QString& sciezka) {
    const PlikHistorii plik = RozbierzHistorie(dane);
    if (plik.blad != 0)
        throw BladPliku(plik.blad, sciezka, OpisUszkodzonejLinii({sciezka, plik.liniaBledu, plik.blad}));
    return plik.koniec;
}

PlikHistorii CzytajHistorie(const QString& sciezka) {
    try {
        return RozbierzHistorie(CzytajPlik(sciezka));
    } catch (const BladPliku& b) {
        PlikHistorii plik;
        plik.blad = b.numer();
        return plik;
    }
}

QByteArray ZlozHistorie(const QList<WpisHistorii>& wpisy) {
    QByteArray wynik;
    for (const WpisHistorii& w : wpisy) {
        wynik += w.surowe;
        if (!w.surowe.endsWith('\n')) wynik += "\r\n";
    }
    return wynik;
}

RekordPaczki RekordHistorii(const TekstyRekorduPaczki& przelew, int pozycja) {
    TekstyRekorduPaczki teksty;
    for (int i = 0; i < ElementowPaczki; ++i)
        teksty[i] = TekstDoCytatu(przelew[i]);
    teksty[PaczkaNrPrzel] = QString::number(pozycja);
    teksty[PaczkaStatus] = TekstStatusu(StatusPaczki::Zamknieta);
    teksty[PaczkaTypZlec] = KodTransakcji(RodzajPrzelewu::Przelew);
    teksty[PaczkaTypDok] = KlasyfikacjaPrzelewu(RodzajPrzelewu::Przelew);
    return RekordZTekstow(teksty);
}

QByteArray ZlozRekordyHistorii(const QList<RekordPaczki>& rekordy) {
    return ZlozRekordy(rekordy, Uklad::RekordWLinii);
}

qint64 DopiszRekordyHistorii(const QString& sciezka, const QList<RekordPaczki>& rekordy) {
    if (rekordy.isEmpty()) return QFileInfo(sciezka).exists() ? QFileInfo(sciezka).size() : -1;
    return dopiszWpis(sciezka, ZlozRekordyHistorii(rekordy));
}

qint64 DopiszWpisWydruku(const QString& sciezka, const WpisWydruku& wpis) {
    return DopiszWpisyWydruku(sciezka, {wpis});
}

qint64 DopiszWpisyWydruku(const QString& sciezka, const QList<WpisWydruku>& wpisy) {
    return DopiszWpisyHistorii(sciezka, ZlozWpisyWydruku(wpisy));
}

QByteArray ZlozWpisyWydruku(const QList<WpisWydruku>& wpisy) {
    QByteArray bajty;
    for (const WpisWydruku& w : wpisy)
        bajty += ZlozRekord(ElementyWpisuWydruku(w), Uklad::ElementWLinii);
    return bajty;
}

qint64 DopiszWpisyHistorii(const QString& sciezka, const QByteArray& wpisy) {
    if (wpisy.isEmpty()) return QFileInfo(sciezka).exists() ? QFileInfo(sciezka).size() : -1;
    return dopiszWpis(sciezka, wpisy);
}
