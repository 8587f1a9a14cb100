#include "transfers/OgonHistorii.h"

#include "shared/PlikDanych.h"
#include "shared/ZapisSekwencyjny.h"
#include "transfers/PlikHistorii.h"

#include <QList>

namespace {
// Lines a print entry holds after its date.
constexpr int LiniiPoDacie = 4;

enum class Otwiera { Nic, Rekord, Wydruk };

// What a line opens when an entry starts at it, as the history reader itself tells, so that the two never
// disagree: the line is read with four lines of one empty text behind it, which complete a print entry it
// opens and open nothing themselves. `linia` holds its line end, but the file's last line may have none.
Otwiera otwiera(QByteArrayView linia) {
    QByteArray proba = linia.toByteArray();
    if (!proba.endsWith('\n')) proba += "\r\n";
    for (int i = 0; i < LiniiPoDacie; ++i)
        proba += "\"\"\r\n";
    const PlikHistorii p = RozbierzHistorie(proba);
    if (p.wpisy.isEmpty() || p.wpisy.first().linia != 1) return Otwiera::Nic;
    return p.wpisy.first().rodzaj == RodzajWpisuHistorii::Rekord ? Otwiera::Rekord : Otwiera::Wydruk;
}
} // namespace

std::optional<qsizetype> KoniecHistoriiWOgonie(const QByteArray& ogon, qint64 od, const QString& sciezka) {
    if (od == 0) return KoniecHistorii(ogon, sciezka);
    // Whole lines only: the bytes before the first LF may end a line begun further up.
    QList<qsizetype> poczatki;
    for (qsizetype lf = ogon.indexOf('\n'); lf >= 0 && lf + 1 < ogon.size(); lf = ogon.indexOf('\n', lf + 1))
        poczatki.append(lf + 1);
    const auto linia = [&](qsizetype i) {
        const qsizetype koniec = i + 1 < poczatki.size() ? poczatki[i + 1] : ogon.size();
        return QByteArrayView(ogon).sliced(poczatki[i], koniec - poczatki[i]);
    };
    QList<Otwiera> rodzaje;
    rodzaje.reserve(poczatki.size());
    // The first line that certainly opens an entry: every line read after it in the tail is checked.
    for (qsizetype i = 0; i < poczatki.size(); ++i) {
        rodzaje.append(otwiera(linia(i)));
        if (rodzaje[i] == Otwiera::Nic) continue;
        // No print entry begun above may reach this line: none of the four lines before it is a date line,
        // back to a record line, which closes whatever came before it. Lines not in the tail may be dates.
        bool pewny = true;
        for (qsizetype k = i - 1; k >= i - LiniiPoDacie; --k) {
            if (k < 0 || rodzaje[k] == Otwiera::Wydruk) {
                pewny = false;
                break;
            }
            if (rodzaje[k] == Otwiera::Rekord) break;
        }
        if (!pewny) continue;
        const PlikHistorii dalej = RozbierzHistorie(ogon.sliced(poczatki[i]));
        if (dalej.blad != 0) return std::nullopt;
        return od + poczatki[i] + dalej.koniec;
    }
    return std::nullopt;
}

qint64 DopiszDoHistorii(const QString& sciezka, const QByteArray& wpisy, qint64 pierwszyOgon) {
    return DopiszZaOgonem(
        sciezka, wpisy,
        [&](const QByteArray& ogon, qint64 od) { return KoniecHistoriiWOgonie(ogon, od, sciezka); },
        PodzialPliku::NaLinie, pierwszyOgon);
}

PlanDopisania PlanDopisaniaHistorii(const QString& sciezka, const QByteArray& wpisy, qint64 pierwszyOgon) {
    return PlanujZaOgonem(
        sciezka, wpisy,
        [&](const QByteArray& ogon, qint64 od) { return KoniecHistoriiWOgonie(ogon, od, sciezka); },
        PodzialPliku::NaLinie, pierwszyOgon);
}
