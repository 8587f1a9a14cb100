// The record reader and writer: what is read is written back byte for byte, what the writer writes reads back
// as the same items, in either layout, and the walker that keeps no item sees the records the reader keeps,
// also when a record is cut again from the start it tells; the reader that keeps its items' places finds
// each item's bytes.
#include "Wspolne.h"
#include "shared/CiecieElementu.h"
#include "shared/ZapisSekwencyjny.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 1) return 0;
    const int elementow = dane[0] % 32 + 1;
    const QByteArray plik = Bajty(dane + 1, rozmiar - 1);

    const OdczytRekordow odczyt = RozbierzRekordy(plik, elementow);
    WYMAGAJ(ZlozSurowo(odczyt) == plik);

    // The walker that keeps no item hands over what the reader keeps.
    qsizetype r = 0;
    const PrzejscieRekordow przejscie = PrzejdzRekordy(plik, elementow, [&](const WidokElementu* e) {
        WYMAGAJ(r < odczyt.rekordy.size());
        for (int i = 0; i < elementow; ++i)
            WYMAGAJ(e[i].rodzaj == odczyt.rekordy[r][i].rodzaj() &&
                    e[i].bajty == odczyt.rekordy[r][i].bajtyTekstu());
        ++r;
    });
    WYMAGAJ(przejscie.rekordow == odczyt.rekordy.size());
    WYMAGAJ(przejscie.blad == odczyt.blad && przejscie.liniaBledu == odczyt.liniaBledu);

    // Each record cut again from the start the walk tells is the record the reader keeps.
    r = 0;
    const qsizetype koniec = KoniecTekstuPliku(plik);
    WidokElementu pociete[32];
    const PrzejscieRekordow zPoczatkami =
        PrzejdzRekordyZPoczatkami(plik, elementow, [&](const WidokElementu* e, qsizetype poczatek) {
            WYMAGAJ(r < odczyt.rekordy.size() && poczatek >= 0 && poczatek <= koniec);
            PotnijRekord(plik.constData(), koniec, poczatek, elementow, pociete);
            for (int i = 0; i < elementow; ++i)
                WYMAGAJ(pociete[i].rodzaj == e[i].rodzaj && pociete[i].bajty == e[i].bajty &&
                        pociete[i].bajty == odczyt.rekordy[r][i].bajtyTekstu());
            ++r;
        });
    WYMAGAJ(zPoczatkami.rekordow == przejscie.rekordow && zPoczatkami.blad == przejscie.blad &&
            zPoczatkami.liniaBledu == przejscie.liniaBledu);

    // The reader that also keeps its items' places reads the same, and each place is the item's bytes.
    QList<MiejsceElementu> miejsca;
    const OdczytRekordow zMiejscami = RozbierzRekordy(plik, elementow, miejsca);
    WYMAGAJ(ZlozSurowo(zMiejscami) == plik && zMiejscami.rekordy.size() == odczyt.rekordy.size());
    WYMAGAJ(zMiejscami.blad == odczyt.blad && zMiejscami.liniaBledu == odczyt.liniaBledu);
    WYMAGAJ(miejsca.size() == odczyt.rekordy.size() * elementow);
    for (qsizetype i = 0; i < miejsca.size(); ++i)
        WYMAGAJ(plik.sliced(miejsca[i].poczatek, miejsca[i].dlugosc) ==
                zMiejscami.rekordy[i / elementow][i % elementow].bajtyTekstu());

    for (Uklad uklad : {Uklad::RekordWLinii, Uklad::ElementWLinii})
        SprawdzZapisRekordow(odczyt, elementow, uklad);
    return 0;
}
