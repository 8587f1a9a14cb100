// The operations journal: whatever bytes stand in its place, the reader never fails and gives back only
// what the writer writes again; a journal made of any texts reads back whole, and cut anywhere in its body
// or changed in any byte of it, it is refused, so a recovery never acts on half a journal or a damaged one.
// And the judge of an interrupted append and its take-back: a file as before it, any part of it written
// after the tail was cut, all of it, all of it with more behind, and any part of the tail put back, are
// each told for what they are from the plan alone, the same from the file's end as from its whole bytes;
// and from every state before the append or between, the take-back leaves the file as it was.
#include "Wspolne.h"
#include "shared/DziennikOperacji.h"
#include "shared/OperacjaNaPlikach.h"
#include "shared/PlikDanych.h"

namespace {
void dziennik(const QByteArray& bajty) {
    if (const std::optional<DziennikOperacji> d = RozbierzDziennik(bajty)) {
        const QByteArray zlozony = ZlozDziennik(*d);
        WYMAGAJ(RozbierzDziennik(zlozony) == d);
    }

    // The input's thirds as the texts of a journal of every kind of change.
    const qsizetype t = bajty.size() / 3;
    const QByteArray a = bajty.left(t), b = bajty.mid(t, t), c = bajty.mid(2 * t);
    DziennikOperacji d;
    d.nazwa = QString::fromUtf8(a);
    d.folderDanych = QString::fromUtf8(b);
    d.folderKolmar = QString::fromUtf8(c);
    d.folderFirmyKolmar = QString::fromUtf8(a);
    ZmianaPliku dopisanie;
    dopisanie.rodzaj = RodzajZmiany::Dopisanie;
    dopisanie.sciezka = QString::fromUtf8(c);
    dopisanie.dopisanie = {c.size(), a.size(), b, a, c};
    ZmianaPliku zastapienie;
    zastapienie.sciezka = QString::fromUtf8(a);
    zastapienie.przed = StanBajtow(b);
    zastapienie.po = StanBajtow(c);
    zastapienie.stare = b;
    ZmianaPliku nowy;
    nowy.rodzaj = RodzajZmiany::NowyPlik;
    nowy.sciezka = QString::fromUtf8(b);
    nowy.tymczasowa = QString::fromUtf8(c);
    nowy.po = StanBajtow(a);
    d.zmiany = {dopisanie, zastapienie, nowy};
    d.gotowy = !a.isEmpty() && (a[0] & 1);
    const QByteArray zapisany = ZlozDziennik(d);
    const std::optional<DziennikOperacji> odczytany = RozbierzDziennik(zapisany);
    WYMAGAJ(odczytany.has_value());
    // Texts go through UTF-8 names; compare with the journal as its own texts came back from it.
    WYMAGAJ(ZlozDziennik(*odczytany) == zapisany);
    WYMAGAJ(odczytany->zmiany.size() == d.zmiany.size() && odczytany->gotowy == d.gotowy);
    for (qsizetype i = 0; i < d.zmiany.size(); ++i)
        WYMAGAJ(odczytany->zmiany[i].dopisanie == d.zmiany[i].dopisanie &&
                odczytany->zmiany[i].stare == d.zmiany[i].stare &&
                odczytany->zmiany[i].przed == d.zmiany[i].przed &&
                odczytany->zmiany[i].po == d.zmiany[i].po &&
                odczytany->zmiany[i].rodzaj == d.zmiany[i].rodzaj);
    DziennikOperacji niegotowy = d;
    niegotowy.gotowy = false;
    const qsizetype cialo = ZlozDziennik(niegotowy).size();
    for (qsizetype n : {qsizetype(0), cialo / 3, cialo / 2, cialo - 2, cialo - 1}) {
        WYMAGAJ(!RozbierzDziennik(zapisany.left(n)).has_value());
        QByteArray zmieniony = zapisany;
        zmieniony[n] = char(zmieniony[n] ^ 0x10);
        WYMAGAJ(!RozbierzDziennik(zmieniony).has_value());
    }
}

// The plan of an append after `przed`, its tail taken to be the blank bytes and Ctrl-Z at its end, and the
// bytes `dane` written from there; the states a crash can leave are built here by hand.
void dopisanie(const QByteArray& bajty) {
    const qsizetype polowa = bajty.size() / 2;
    const QByteArray przed = bajty.left(polowa), dane = bajty.mid(polowa);
    qsizetype od = przed.size();
    while (od > 0 && (przed[od - 1] == '\r' || przed[od - 1] == '\n' || przed[od - 1] == '\x1a'))
        --od;
    const qsizetype kontekst = std::max<qsizetype>(0, od - DlugoscKontekstuDopisania);
    const QByteArray ogon = przed.mid(od);
    const PlanDopisania plan{
        przed.size(), od, dane, przed.mid(kontekst, od - kontekst), ogon, SumaBajtow(przed.left(od))};
    const QString plik = QDir(FolderRoboczy()).filePath("historia.dat");
    // The file's end alone tells what the whole file tells; the take-back brings it back as it was.
    const auto sprawdz = [&](const QByteArray& stan, StanZmiany oczekiwany) {
        WYMAGAJ(StanDopisania(stan, plan) == oczekiwany);
        ZapiszRoboczy("historia.dat", stan);
        WYMAGAJ(StanDopisaniaPliku(plik, plan) == oczekiwany);
        if (oczekiwany == StanZmiany::Przed || oczekiwany == StanZmiany::Czesciowy ||
            oczekiwany == StanZmiany::Zrobiony) {
            CofnijDopisanie(plik, plan);
            WYMAGAJ(CzytajRoboczy(plik) == przed);
        }
    };
    // A state that is also the file as before is before.
    const auto albo = [&](const QByteArray& plikTeraz, StanZmiany stan) {
        return plikTeraz == przed ? StanZmiany::Przed : stan;
    };
    sprawdz(przed, StanZmiany::Przed);
    WYMAGAJ(StanDopisania(std::nullopt, plan) == StanZmiany::Inny);
    for (qsizetype k : {qsizetype(0), qsizetype(1), dane.size() / 2, dane.size() - 1}) {
        if (k < 0 || k >= dane.size()) continue;
        const QByteArray czesc = przed.left(od) + dane.left(k);
        sprawdz(czesc, albo(czesc, StanZmiany::Czesciowy));
    }
    for (qsizetype k : {qsizetype(0), ogon.size() / 2, ogon.size() - 1}) {
        if (k < 0 || k >= ogon.size()) continue;
        const QByteArray czesc = przed.left(od) + ogon.left(k);
        sprawdz(czesc, albo(czesc, StanZmiany::Czesciowy));
    }
    if (dane.isEmpty() || QByteArrayView(ogon).startsWith(dane)) return;
    const QByteArray cale = przed.left(od) + dane;
    sprawdz(cale, albo(cale, StanZmiany::Zrobiony));
    const QByteArray dalej = cale + "\"01,01,2024\"\r\n";
    sprawdz(dalej, albo(dalej, StanZmiany::Dalej));
    // A byte changed anywhere before the append's start, in its context or far before it, is someone
    // else's change.
    for (qsizetype i : {od - 1, qsizetype(0), od / 2}) {
        if (i < 0 || i >= od) continue;
        QByteArray zmieniony = cale;
        zmieniony[i] = char(zmieniony[i] ^ 0x20);
        sprawdz(zmieniony, StanZmiany::Inny);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = Bajty(dane, rozmiar);
    dziennik(bajty);
    dopisanie(bajty);
    return 0;
}
