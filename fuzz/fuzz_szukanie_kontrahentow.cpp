// The contractor list's search over arbitrary registers and texts sought: the byte search over the cells'
// places the reader found finds the same rows, and the same row to work on, as QString::contains over each
// cell's decoded text, column by column.
// The input is a choice byte, the text sought and the register; the text is taken either as UTF-16 (any
// character, a surrogate included) or as windows-1250 bytes with its letters' case changed.
#include "../tests/support/SzukaniePoKomorkach.h"
#include "Wspolne.h"
#include "shared/Kodowanie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 2) return 0;
    const bool utf16 = dane[0] & 1;
    const size_t znakow = dane[0] >> 1 & 7;
    const size_t bajtow = utf16 ? 2 * znakow : znakow;
    if (rozmiar < 1 + bajtow) return 0;
    QString szukany;
    if (utf16) {
        for (size_t i = 0; i < znakow; ++i)
            szukany.append(QChar(char16_t(dane[1 + 2 * i] | dane[2 + 2 * i] << 8)));
    } else {
        szukany = Dekoduj1250(QByteArrayView(reinterpret_cast<const char*>(dane + 1), qsizetype(znakow)));
        szukany = dane[0] & 0x10 ? szukany.toUpper() : szukany.toLower();
    }
    if (szukany.isEmpty()) return 0;
    const QByteArray rejestr = Bajty(dane + 1 + bajtow, rozmiar - 1 - bajtow);
    QList<MiejsceElementu> miejsca;
    OdczytRekordow odczyt = RozbierzRekordy(rejestr, ElementowKontrahenta, miejsca);
    // A field the program replaced holds its own text, searched as such.
    if (!odczyt.rekordy.isEmpty() && dane[0] & 0x20)
        odczyt.rekordy.last()[1].zamien(Element::Tekst(odczyt.rekordy.first()[2].tekst() + szukany));
    const ZnalezieniKontrahenci oczekiwani = PoKomorkach(odczyt.rekordy, szukany);
    // The cells as the list keeps them from its reading, and with no places, each held as its text.
    for (const KomorkiKontrahentow& komorki : {KomorkiKontrahentow(odczyt.rekordy, rejestr, miejsca),
                                               KomorkiKontrahentow(odczyt.rekordy, {}, {})}) {
        const ZnalezieniKontrahenci znalezieni = SzukajKontrahentow(komorki, szukany);
        WYMAGAJ(znalezieni.pierwszy == oczekiwani.pierwszy);
        WYMAGAJ(znalezieni.wiersze == oczekiwani.wiersze);
    }
    return 0;
}
