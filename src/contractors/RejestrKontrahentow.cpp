#include "contractors/RejestrKontrahentow.h"

#include "contractors/KolumnyKontrahentow.h"
#include "shared/Kwota.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {
struct KluczNazwy {
    std::optional<double> liczba;
    QCollatorSortKey tekst;
};
} // namespace

void SortujPoNazwie(QList<Rekord>& rekordy) {
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<KluczNazwy> klucze;
    klucze.reserve(size_t(rekordy.size()));
    for (const Rekord& r : rekordy) {
        const QString nazwa = Pole(r, PoleK::Nazwa);
        klucze.push_back({CzytajKwote(nazwa), porzadek.sortKey(nazwa)});
    }
    std::vector<qsizetype> kolejnosc(klucze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::ranges::stable_sort(kolejnosc, [&](qsizetype a, qsizetype b) {
        const KluczNazwy& ka = klucze[size_t(a)];
        const KluczNazwy& kb = klucze[size_t(b)];
        if (ka.liczba && kb.liczba) return *ka.liczba < *kb.liczba;
        if (ka.liczba || kb.liczba) return ka.liczba.has_value();
        return ka.tekst.compare(kb.tekst) < 0;
    });
    QList<Rekord> posortowane;
    posortowane.reserve(rekordy.size());
    for (qsizetype i : kolejnosc)
        posortowane.append(std::move(rekordy[i]));
    rekordy = std::move(posortowane);
}

int UsunSasiednieDuplikaty(QList<Rekord>& rekordy) {
    const auto rowne = [](const Rekord& a, const Rekord& b) {
        for (PoleK p : {PoleK::Nazwa, PoleK::Konto, PoleK::Skrot})
            if (Pole(a, p) != Pole(b, p)) return false;
        return true;
    };
    const qsizetype bylo = rekordy.size();
    const auto koniec = std::unique(rekordy.begin(), rekordy.end(), rowne);
    rekordy.erase(koniec, rekordy.end());
    return int(bylo - rekordy.size());
}

void SortujKontrahentow(const QString& sciezka) {
    QList<Rekord> rekordy = CalyRejestr(sciezka);
    SortujPoNazwie(rekordy);
    Ponumeruj(rekordy);
    ZapiszKontrahentow(sciezka, rekordy);
}

bool UsunKontrahenta(const QString& sciezka, int wiersz, const QString& nazwa) {
    QList<Rekord> rekordy = CalyRejestr(sciezka);
    const qsizetype i = RekordWiersza(rekordy, wiersz, nazwa);
    if (i < 0) return false;
    rekordy.removeAt(i);
    Ponumeruj(rekordy);
    ZapiszKontrahentow(sciezka, rekordy);
    return true;
}

int UsunPodwojneWpisy(const QString& sciezka) {
    QList<Rekord> rekordy = CalyRejestr(sciezka);
    const int usunietych = UsunSasiednieDuplikaty(rekordy);
    SortujPoNazwie(rekordy);
    Ponumeruj(rekordy);
    ZapiszKontrahentow(sciezka, rekordy);
    return usunietych;
}
