/*
 * Prepares the marking of paid invoices and groups a package's rows by invoice.
 * ZmianaOznaczeniaFaktury reads the invoice, requires it to parse whole, and checks that the
 * target may be written. It then returns a replacement plan built from those same bytes, writing
 * nothing itself. FakturyWierszy merges rows that share a path, and OpisNieoznaczonejFaktury turns
 * a BladPliku into the closing message's text.
 */
#include "kolmar/OznaczenieFaktury.h"

#include "kolmar/PlikFakturyZakupu.h"
#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/OperacjaNaPlikach.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"

#include <QFileInfo>
#include <algorithm>

namespace {
// The invoice's bytes, once they read whole.
QByteArray czytajCala(const QString& sciezka) {
    const QByteArray dane = CzytajPlik(sciezka);
    const PlikFakturyZakupu plik = RozbierzFaktureZakupu(dane, sciezka);
    // Any damaged invoice line refuses the file, not only a damaged header.
    if (plik.blad != 0 || !plik.uszkodzone.isEmpty()) throw BladFaktury(plik);
    return dane;
}
} // namespace

ZmianaOperacji ZmianaOznaczeniaFaktury(const QString& sciezka, const QString& znacznik) {
    const QByteArray dane = czytajCala(sciezka);
    SprawdzCelZapisu(sciezka);
    // The marker replaces the file in one step: the file and its folder must both take a write.
    const QFileInfo info(sciezka);
    // The replacement swaps the whole file, so the folder must accept a write as well as the file.
    if (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable())
        throw BladPliku(NrBledu::BladDostepu, sciezka);
    // The plan is built from the bytes just checked, not from a second read.
    return ZmianaZastapienia(sciezka, dane, ZOznaczeniemPlatnosci(sciezka, dane, znacznik));
}

QList<FakturaWierszy> FakturyWierszy(const QStringList& sciezki, const QStringList& znaczniki) {
    QList<FakturaWierszy> faktury;
    for (qsizetype i = 0; i < sciezki.size(); ++i) {
        if (sciezki[i].isEmpty()) continue;
        auto f = std::find_if(faktury.begin(), faktury.end(),
                              [&](const FakturaWierszy& fw) { return fw.sciezka == sciezki[i]; });
        // Invoices keep the order of their first row.
        if (f == faktury.end()) f = faktury.insert(faktury.end(), FakturaWierszy{sciezki[i], {}, {}});
        // A later row overwrites the marker: rows 0 and 2 with markers "A" and "C" on one path
        // give "C" and rows {0, 2}.
        f->znacznik = znaczniki[i];
        f->wiersze.append(int(i));
    }
    return faktury;
}

QString OpisNieoznaczonejFaktury(const BladPliku& b, const QString& brakPliku) {
    // A missing folder reads the same as a missing file.
    if (b.numer() == NrBledu::BrakPliku || b.numer() == NrBledu::BrakSciezki) return brakPliku;
    // KoniecPliku with no description means no header at all, and falls through to the generic
    // text.
    if (b.numer() == NrBledu::KoniecPliku && !b.opis().isEmpty())
        return QStringLiteral("uszkodzona: ") + b.opis();
    return OpisBleduPliku(b).value_or(QStringLiteral("błąd nr %1").arg(b.numer()));
}
