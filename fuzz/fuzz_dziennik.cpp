// The operations journal: whatever bytes stand in its place, the reader never fails and gives back only
// what the writer would write again byte for byte; a journal made of any texts reads back whole, and cut
// anywhere before its closing line it is refused, so a recovery never acts on half a journal. And the
// judge of an interrupted append: a file as before it, any part of it written after the tail was cut, all
// of it, and all of it with more behind, are each told for what they are, from the plan alone.
#include "Wspolne.h"
#include "shared/DziennikOperacji.h"
#include "shared/PlikDanych.h"

namespace {
KrokOperacji krok(RodzajKroku rodzaj, const QByteArray& sciezka, const QByteArray& dane, const QByteArray& inne,
                  Cofniecie cofniecie, qint64 dlugosc, qint64 od) {
    KrokOperacji k;
    k.rodzaj = rodzaj;
    k.sciezka = QString::fromUtf8(sciezka);
    k.tymczasowa = QString::fromUtf8(inne);
    k.dane = dane;
    k.stare = inne;
    k.skrot = SkrotBajtow(dane);
    k.cofniecie = cofniecie;
    k.dlugosc = dlugosc;
    k.od = od;
    return k;
}

void dziennik(const QByteArray& bajty) {
    if (const std::optional<DziennikOperacji> d = RozbierzDziennik(bajty)) {
        const QByteArray zlozony = ZlozDziennik(*d);
        WYMAGAJ(RozbierzDziennik(zlozony) == d);
    }

    // The input's thirds as the texts of a journal of every kind of step.
    const qsizetype t = bajty.size() / 3;
    const QByteArray a = bajty.left(t), b = bajty.mid(t, t), c = bajty.mid(2 * t);
    DziennikOperacji d;
    d.nazwa = QString::fromUtf8(a);
    d.folderDanych = QString::fromUtf8(b);
    d.folderKolmar = QString::fromUtf8(c);
    d.folderFirmyKolmar = QString::fromUtf8(a);
    d.kroki = {krok(RodzajKroku::NowyPlik, b, c, a, Cofniecie::Brak, -1, 0),
               krok(RodzajKroku::PlikBanku, c, a, b, Cofniecie::Brak, -1, 0),
               krok(RodzajKroku::Dopisanie, a, b, c, Cofniecie::Brak, c.size(), a.size()),
               krok(RodzajKroku::Zastapienie, c, a, b, Cofniecie::Przywroc, -1, 0),
               krok(RodzajKroku::Zastapienie, a, b, c, Cofniecie::Obetnij, c.size(), 0),
               krok(RodzajKroku::Znacznik, b, c, a, Cofniecie::Brak, b.size(), 0)};
    d.zrobione = {0, 2};
    const QByteArray zapisany = ZlozDziennik(d);
    const std::optional<DziennikOperacji> odczytany = RozbierzDziennik(zapisany);
    WYMAGAJ(odczytany.has_value());
    // Texts go through UTF-8 names; compare with the journal as its own texts came back from it.
    WYMAGAJ(ZlozDziennik(*odczytany) == zapisany);
    WYMAGAJ(odczytany->kroki.size() == d.kroki.size() && odczytany->zrobione == d.zrobione);
    for (qsizetype i = 0; i < d.kroki.size(); ++i)
        WYMAGAJ(odczytany->kroki[i].dane == d.kroki[i].dane && odczytany->kroki[i].stare == d.kroki[i].stare &&
                odczytany->kroki[i].skrot == d.kroki[i].skrot && odczytany->kroki[i].od == d.kroki[i].od);
    const qsizetype zamkniecie = zapisany.indexOf("KONIEC");
    WYMAGAJ(zamkniecie > 0);
    for (qsizetype n : {qsizetype(0), zamkniecie / 2, zamkniecie - 1, zamkniecie + 3})
        WYMAGAJ(!RozbierzDziennik(zapisany.left(n)).has_value());
}

// The plan of an append after `przed`, its tail taken to be the blank bytes at its end, and the bytes
// `dane` written from there; the states a crash can leave are built here by hand.
void dopisanie(const QByteArray& bajty) {
    const qsizetype polowa = bajty.size() / 2;
    const QByteArray przed = bajty.left(polowa), dane = bajty.mid(polowa);
    qsizetype od = przed.size();
    while (od > 0 && (przed[od - 1] == '\r' || przed[od - 1] == '\n' || przed[od - 1] == '\x1a'))
        --od;
    const qsizetype kontekst = std::max<qsizetype>(0, od - DlugoscKontekstuDopisania);
    const PlanDopisania plan{przed.size(), od, dane, przed.mid(kontekst, od - kontekst),
                             SkrotBajtow(QByteArrayView(przed).sliced(od))};
    const auto oczekiwany = [&](const QByteArray& plik, StanZmiany stan) {
        return plik == przed ? StanZmiany::Przed : stan;
    };
    WYMAGAJ(StanDopisania(przed, plan) == StanZmiany::Przed);
    WYMAGAJ(StanDopisania(std::nullopt, plan) == StanZmiany::Inny);
    for (qsizetype k : {qsizetype(0), qsizetype(1), dane.size() / 2, dane.size() - 1}) {
        if (k < 0 || k >= dane.size()) continue;
        const QByteArray czesc = przed.left(od) + dane.left(k);
        WYMAGAJ(StanDopisania(czesc, plan) == oczekiwany(czesc, StanZmiany::Czesciowy));
    }
    if (dane.isEmpty()) return;
    const QByteArray cale = przed.left(od) + dane;
    WYMAGAJ(StanDopisania(cale, plan) == oczekiwany(cale, StanZmiany::Zrobiony));
    const QByteArray dalej = cale + "\"01,01,2024\"\r\n";
    WYMAGAJ(StanDopisania(dalej, plan) == oczekiwany(dalej, StanZmiany::Dalej));
    // A byte changed before the append's start is someone else's change.
    if (od > 0) {
        QByteArray zmieniony = cale;
        zmieniony[od - 1] = char(zmieniony[od - 1] ^ 0x20);
        WYMAGAJ(StanDopisania(zmieniony, plan) == StanZmiany::Inny);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = Bajty(dane, rozmiar);
    dziennik(bajty);
    dopisanie(bajty);
    return 0;
}
