#include "contractors/SzukanieKontrahentow.h"

#include "contractors/KolumnyKontrahentow.h"
#include "shared/Kodowanie.h"

#include <limits>

namespace {
// Each byte as the list shows it (TekstKomorki), case-folded; taken from the program's own decoding, so
// the table holds whatever the converter makes of a byte the code page leaves undefined.
struct Zlozone1250 {
    std::array<char16_t, 256> znaki{};
    Zlozone1250() {
        QByteArray wszystkie(256, '\0');
        for (int b = 0; b < 256; ++b)
            wszystkie[b] = char(b);
        const QString tekst = TekstKomorki(Dekoduj1250(wszystkie));
        for (int b = 0; b < 256; ++b)
            znaki[size_t(b)] = tekst[b].toCaseFolded().unicode();
    }
};

const Zlozone1250& zlozone() {
    static const Zlozone1250 z;
    return z;
}
} // namespace

SzukanyTekst::SzukanyTekst(const QString& szukany) : szukany_(szukany) {
    const auto& z = zlozone().znaki;
    zlozony_.reserve(szukany.size());
    for (QChar c : szukany) {
        const char16_t f = c.toCaseFolded().unicode();
        mozliwy_ = mozliwy_ && std::find(z.begin(), z.end(), f) != z.end();
        zlozony_.append(f);
    }
    if (!zlozony_.isEmpty())
        for (size_t b = 0; b < 256; ++b)
            pierwszy_[b] = z[b] == zlozony_.front();
}

bool SzukanyTekst::wBajtach(QByteArrayView bajty) const {
    const qsizetype m = zlozony_.size();
    if (m == 0) return true;
    if (!mozliwy_ || bajty.size() < m) return false;
    const auto& z = zlozone().znaki;
    const auto* d = reinterpret_cast<const uchar*>(bajty.data());
    const char16_t* s = zlozony_.constData();
    for (qsizetype i = 0, ostatni = bajty.size() - m; i <= ostatni; ++i) {
        if (!pierwszy_[d[i]]) continue;
        qsizetype j = 1;
        while (j < m && z[d[i + j]] == s[j])
            ++j;
        if (j == m) return true;
    }
    return false;
}

bool SzukanyTekst::w(const Element& element) const {
    if (element.zPliku()) return wBajtach(element.bajtyTekstu());
    return TekstKomorki(element.tekst()).contains(szukany_, Qt::CaseInsensitive);
}

ZnalezieniKontrahenci SzukajKontrahentow(const QList<Rekord>& rekordy, const QString& szukany) {
    // Record by record: a row's first column holding the text decides where it stands among the finds.
    const SzukanyTekst s(szukany);
    ZnalezieniKontrahenci wynik;
    int kolumnaPierwszego = std::numeric_limits<int>::max();
    for (qsizetype r = 0; r < rekordy.size(); ++r) {
        const Rekord& rekord = rekordy[r];
        for (int k = 0; k < int(KolumnyKontrahentow.size()); ++k) {
            if (!s.w(rekord[qsizetype(KolumnyKontrahentow[size_t(k)].pole) - 1])) continue;
            if (k < kolumnaPierwszego) {
                kolumnaPierwszego = k;
                wynik.pierwszy = int(r) + 1;
            }
            wynik.wiersze.append(int(r) + 1);
            break;
        }
    }
    return wynik;
}
