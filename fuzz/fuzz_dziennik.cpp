// The operations journal: whatever bytes stand in its place, the reader never fails and gives back only
// what the writer would write again byte for byte; a journal made of any texts reads back whole, and cut
// anywhere before its closing line it is refused, so a recovery never acts on half a journal.
#include "Wspolne.h"
#include "shared/DziennikOperacji.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray bajty = Bajty(dane, rozmiar);
    if (const std::optional<DziennikOperacji> d = RozbierzDziennik(bajty)) {
        const QByteArray zlozony = ZlozDziennik(*d);
        WYMAGAJ(RozbierzDziennik(zlozony) == d);
    }

    // The input's thirds as the texts of a journal of every kind of step.
    const qsizetype t = bajty.size() / 3;
    const QByteArray a = bajty.left(t), b = bajty.mid(t, t), c = bajty.mid(2 * t);
    DziennikOperacji d;
    d.nazwa = QString::fromUtf8(a);
    d.kroki = {KrokNowegoPliku(QString::fromUtf8(b), c, QString::fromUtf8(a)),
               KrokZastapienia(QString::fromUtf8(c), a, Cofniecie::Przywroc, -1, b),
               KrokZastapienia(QString::fromUtf8(a), b, Cofniecie::Obetnij, qint64(c.size())),
               KrokZnacznika(QString::fromUtf8(b), QString::fromUtf8(c))};
    d.zrobione = {0, 2};
    const QByteArray zapisany = ZlozDziennik(d);
    const std::optional<DziennikOperacji> odczytany = RozbierzDziennik(zapisany);
    WYMAGAJ(odczytany.has_value());
    // Texts go through UTF-8 names; compare with the journal as its own texts came back from it.
    WYMAGAJ(ZlozDziennik(*odczytany) == zapisany);
    WYMAGAJ(odczytany->kroki.size() == d.kroki.size() && odczytany->zrobione == d.zrobione);
    for (qsizetype i = 0; i < d.kroki.size(); ++i)
        WYMAGAJ(odczytany->kroki[i].dane == d.kroki[i].dane && odczytany->kroki[i].stare == d.kroki[i].stare);
    const qsizetype zamkniecie = zapisany.indexOf("KONIEC");
    WYMAGAJ(zamkniecie > 0);
    for (qsizetype n : {qsizetype(0), zamkniecie / 2, zamkniecie - 1, zamkniecie + 3})
        WYMAGAJ(!RozbierzDziennik(zapisany.left(n)).has_value());
    return 0;
}
