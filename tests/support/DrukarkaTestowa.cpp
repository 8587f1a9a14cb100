#include "support/DrukarkaTestowa.h"

#include <algorithm>

QString OpisLinii(const LiniaWydruku& linia) {
    QString s = QString::number(linia.rozmiar);
    for (const KawalekLinii& k : linia.kawalki) {
        s += QStringLiteral(" @%1").arg(k.kolumna);
        if (k.rozmiar != linia.rozmiar) s += QStringLiteral("/%1").arg(k.rozmiar);
        s += QStringLiteral("\"%1\"").arg(k.tekst);
    }
    return s;
}

DrukarkaTestowa::DrukarkaTestowa() : poprzednia_(UstawDrukarke(this)) {}

DrukarkaTestowa::~DrukarkaTestowa() {
    UstawDrukarke(poprzednia_);
}

DokumentWydruku& DrukarkaTestowa::biezacy() {
    if (dokumenty_.isEmpty() || dokumenty_.last().stan != DokumentWydruku::Stan::Drukowany) {
        dokumenty_.append(DokumentWydruku{});
        dokumenty_.last().orientacja = Orientation();
    }
    return dokumenty_.last();
}

int DrukarkaTestowa::policz(DokumentWydruku::Stan stan) const {
    return int(std::ranges::count(dokumenty_, stan, &DokumentWydruku::stan));
}

int DrukarkaTestowa::wyslane() const {
    return policz(DokumentWydruku::Stan::Wyslany);
}

int DrukarkaTestowa::przerwane() const {
    return policz(DokumentWydruku::Stan::Przerwany);
}

int DrukarkaTestowa::liczbaLinii() const {
    return dokumenty_.isEmpty() ? 0 : int(dokumenty_.last().linie.size());
}

const LiniaWydruku& DrukarkaTestowa::linia(int i) const {
    return dokumenty_.last().linie.at(i);
}

QString DrukarkaTestowa::tekstLinii(int i) const {
    return linia(i).tekst();
}

QStringList DrukarkaTestowa::tekst() const {
    QStringList wynik;
    for (int i = 0; i < liczbaLinii(); ++i)
        wynik << tekstLinii(i);
    return wynik;
}

void DrukarkaTestowa::drukujLinie(const LiniaWydruku& linia) {
    biezacy().linie.append(linia);
}

void DrukarkaTestowa::nowaStrona() {
    DokumentWydruku& d = biezacy();
    d.noweStrony.append(int(d.linie.size()));
}

bool DrukarkaTestowa::zakonczDokument() {
    biezacy().stan = DokumentWydruku::Stan::Wyslany;
    return true;
}

void DrukarkaTestowa::przerwijDokument() {
    biezacy().stan = DokumentWydruku::Stan::Przerwany;
}
