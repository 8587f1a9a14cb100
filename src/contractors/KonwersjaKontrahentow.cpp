#include "contractors/KonwersjaKontrahentow.h"

#include "shared/Sciezki.h"

#include <QFileInfo>

namespace {
constexpr int NajkrotszeKonto = 26;
constexpr int NajdluzszeKonto = 32;
constexpr int NajwiecejWymienionych = 30;

// Where each current field comes from in an old record (its item number); 0 is an empty line. The old
// number and the tax items 13 to 18 are dropped: the register is numbered anew.
constexpr int ZeStarego[ElementowKontrahenta] = {
    0, 3, 4, 6,  7, 0,  5,  0, 0,  6, // 1 number, 2 name, 3 name continued, 4 town, 5 street, 7 code, 10 town
    8, 0, 0, 10, 0, 2,  19, 0, 9,     // 11 house, 14 account, 16 short name, 17 identification, 19 bank
    0, 0, 0, 0,  0, 12, 0,  0, 11, 0  // 25 amount, 28 title
};
constexpr int StareKonto = 10;
constexpr int StarySkrot = 2;
constexpr int StaraNazwa = 3;

// Read as records of `elementow` items by the file layer, whose tail rule the register's readers share, and
// judged by the register's own check: every record whole and opening with its number.
bool NumeryCo(const QByteArray& dane, int elementow) {
    OdczytRekordow odczyt = RozbierzRekordy(dane, elementow);
    OdetnijPrzesuniete(odczyt);
    return odczyt.blad == 0;
}
} // namespace

UkladRejestru RozpoznajUklad(const QByteArray& dane) {
    if (NumeryCo(dane, ElementowKontrahenta)) return UkladRejestru::Biezacy;
    if (NumeryCo(dane, ElementowStaregoKontrahenta)) return UkladRejestru::Stary;
    return UkladRejestru::Nieznany;
}

bool KontoDoPrzeniesienia(const QString& konto) {
    return konto.size() >= NajkrotszeKonto && konto.size() <= NajdluzszeKonto;
}

WynikPrzeniesienia KonwertujStareRekordy(const QList<Rekord>& stare) {
    WynikPrzeniesienia wynik;
    for (const Rekord& s : stare) {
        const auto stary = [&](int numer) { return s[numer - 1]; };
        if (!KontoDoPrzeniesienia(stary(StareKonto).tekst())) {
            wynik.pominiete.append(
                {stary(StarySkrot).tekst(), stary(StaraNazwa).tekst(), stary(StareKonto).tekst()});
            continue;
        }
        Rekord r;
        r.reserve(ElementowKontrahenta);
        for (int zrodlo : ZeStarego)
            r.append(zrodlo == 0 ? Element::Pusty() : ElementZInnegoPliku(stary(zrodlo)));
        wynik.rekordy.append(std::move(r));
    }
    Ponumeruj(wynik.rekordy, 1);
    return wynik;
}

WynikPrzeniesienia KontrahenciKolmarDoDopisania(const QList<Rekord>& kolmar, int od) {
    WynikPrzeniesienia wynik;
    for (const Rekord& r : kolmar) {
        if (KontoDoPrzeniesienia(Pole(r, PoleK::Konto))) {
            Rekord nowy;
            nowy.reserve(r.size());
            for (const Element& e : r)
                nowy.append(ElementZInnegoPliku(e));
            wynik.rekordy.append(std::move(nowy));
        } else {
            wynik.pominiete.append({Pole(r, PoleK::Skrot), Pole(r, PoleK::Nazwa), Pole(r, PoleK::Konto)});
        }
    }
    Ponumeruj(wynik.rekordy, od);
    return wynik;
}

QString OpisPominietych(const QList<PominietyKontrahent>& pominiete) {
    if (pominiete.isEmpty()) return {};
    QStringList linie{QStringLiteral("Kontrahenci bez numeru konta o długości od 26 do 32 znaków nie zostaną "
                                     "przeniesieni do nowego zbioru (%1):")
                          .arg(pominiete.size())};
    for (qsizetype i = 0; i < pominiete.size() && i < NajwiecejWymienionych; ++i) {
        const PominietyKontrahent& p = pominiete[i];
        linie.append(
            QStringLiteral("%1  %2  konto: \"%3\"").arg(p.skrot.trimmed(), p.nazwa.trimmed(), p.konto));
    }
    if (pominiete.size() > NajwiecejWymienionych)
        linie.append(QStringLiteral("... i %1 innych").arg(pominiete.size() - NajwiecejWymienionych));
    return linie.join(QLatin1Char('\n'));
}

QString SciezkaKopiiStaregoRejestru(const QString& folder) {
    for (int n = 1;; ++n) {
        const QString nazwa =
            NazwaKopiiStaregoRejestru + (n == 1 ? QString() : QString::number(n)) + QStringLiteral(".dta");
        const QString sciezka = Sciezka(folder, nazwa);
        if (!QFileInfo::exists(sciezka)) return sciezka;
    }
}
