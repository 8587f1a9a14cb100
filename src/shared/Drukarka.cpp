/*
 * Gathers printed text as column-placed pieces of the current line and hands each finished line,
 * page break, send and abort to a subclass through the protected virtuals. wDokumencie_ records
 * whether anything has reached the subclass, so KoniecDokumentu and Przerwij call it only for a
 * document already begun.
 */
#include "shared/Drukarka.h"

#include <QtGlobal>
#include <algorithm>

QString LiniaWydruku::tekst() const {
    QString t;
    for (const KawalekLinii& k : kawalki) {
        const qsizetype poczatek = k.kolumna - 1;
        if (t.size() < poczatek) t += QString(poczatek - t.size(), QLatin1Char(' '));
        // A later piece is padded out to its column, or cuts the text there when it starts
        // earlier: pieces "abcdef" at column 1 and "X" at column 3 give "abX".
        t = t.left(poczatek) + k.tekst;
    }
    return t;
}

void Drukarka::Tab(int kolumna) {
    kolumna = std::max(kolumna, 1);
    // A column behind the current one ends the line first, so Tab(5) at column 10 puts the next
    // text at column 5 of a new line.
    if (kolumna < kolumna_) KoniecLinii();
    kolumna_ = kolumna;
}

void Drukarka::Spc(int ile) {
    kolumna_ += std::max(ile, 0);
}

void Drukarka::Tekst(const QString& tekst) {
    if (tekst.isEmpty()) return;
    kawalki_.append({kolumna_, tekst, czcionka_, rozmiar_, pogrubienie_, kursywa_});
    kolumna_ += int(tekst.size());
}

void Drukarka::KoniecLinii() {
    wDokumencie_ = true;
    drukujLinie({kawalki_, czcionka_, rozmiar_, pogrubienie_, kursywa_});
    kawalki_.clear();
    kolumna_ = 1;
}

void Drukarka::zakonczLinieJesliRozpoczeta() {
    if (!kawalki_.isEmpty()) KoniecLinii();
    kolumna_ = 1;
}

void Drukarka::NowaStrona() {
    zakonczLinieJesliRozpoczeta();
    wDokumencie_ = true;
    nowaStrona();
}

bool Drukarka::KoniecDokumentu() {
    zakonczLinieJesliRozpoczeta();
    if (!wDokumencie_) return true;
    wDokumencie_ = false;
    return zakonczDokument();
}

void Drukarka::Przerwij() {
    kawalki_.clear();
    kolumna_ = 1;
    if (!wDokumencie_) return;
    wDokumencie_ = false;
    przerwijDokument();
}

namespace {
Drukarka* zainstalowana = nullptr;
}

Drukarka* UstawDrukarke(Drukarka* drukarka) {
    Drukarka* poprzednia = zainstalowana;
    zainstalowana = drukarka;
    return poprzednia;
}

Drukarka& Printer() {
    if (!zainstalowana) qFatal("Tramel: no printer installed");
    return *zainstalowana;
}
