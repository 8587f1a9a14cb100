#include "shared/Kodowanie.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace {
// Qt's converter opens an ICU converter on each use, far too slow per item of a 50 000-record file;
// the single-byte code page is taken from it once into a table.
struct Tablica1250 {
    std::array<char16_t, 256> znaki{};
    std::array<char, 65536> bajty{};

    Tablica1250() {
        QByteArray wszystkie(256, '\0');
        for (int i = 0; i < 256; ++i)
            wszystkie[i] = char(i);
        QStringDecoder dekoder("windows-1250");
        const QString tekst = dekoder.decode(wszystkie);
        bajty.fill('?');
        for (int i = 0; i < 256; ++i) {
            znaki[i] = tekst.size() == 256 ? tekst[i].unicode() : char16_t(i < 128 ? i : 0xFFFD);
            if (i < 128 || znaki[i] != 0xFFFD) bajty[znaki[i]] = char(i);
        }
    }
};

const Tablica1250& tablica() {
    static const Tablica1250 t;
    return t;
}
} // namespace

QString Dekoduj1250(QByteArrayView bajty) {
    // Digits, dates and most names are plain ASCII, the same in every code page: no table is needed, and a
    // process that meets no other byte never opens the converter.
    if (std::all_of(bajty.begin(), bajty.end(), [](char b) { return uchar(b) < 0x80; }))
        return QString::fromLatin1(bajty);
    const auto& t = tablica();
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar* cel = wynik.data();
    for (qsizetype i = 0; i < bajty.size(); ++i)
        cel[i] = QChar(t.znaki[uchar(bajty[i])]);
    return wynik;
}

void DopiszKodowane1250(QByteArray& cel, QStringView tekst) {
    const auto& t = tablica();
    const qsizetype bylo = cel.size();
    cel.resize(bylo + tekst.size());
    char* wyjscie = cel.data() + bylo;
    for (qsizetype i = 0; i < tekst.size(); ++i)
        wyjscie[i] = t.bajty[tekst[i].unicode()];
}

QByteArray Koduj1250(const QString& tekst) {
    const auto& t = tablica();
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    char* cel = wynik.data();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        cel[i] = t.bajty[tekst[i].unicode()];
    }
    return wynik;
}

namespace {
bool bialy(char bajt) {
    const uchar b = uchar(bajt);
    return QChar(b < 0x80 ? char16_t(b) : tablica().znaki[b]).isSpace();
}
} // namespace

QByteArrayView Przytnij1250(QByteArrayView bajty) {
    while (!bajty.isEmpty() && bialy(bajty.front()))
        bajty = bajty.sliced(1);
    while (!bajty.isEmpty() && bialy(bajty.back()))
        bajty.chop(1);
    return bajty;
}
