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

// The item each column shows, counted from 0.
constexpr std::array<int, KolumnyKontrahentow.size()> PolaKolumn = [] {
    std::array<int, KolumnyKontrahentow.size()> pola{};
    for (size_t k = 0; k < pola.size(); ++k)
        pola[k] = int(KolumnyKontrahentow[k].pole) - 1;
    return pola;
}();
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

bool SzukanyTekst::wTekscie(const QString& komorka) const {
    return komorka.contains(szukany_, Qt::CaseInsensitive);
}

KomorkiKontrahentow::KomorkiKontrahentow(const QList<Rekord>& rekordy, QByteArray dane,
                                         QList<MiejsceElementu> miejsca)
    : dane_(std::move(dane)), miejsca_(std::move(miejsca)), rekordow_(rekordy.size()) {
    // Places that cannot be the records' (none given) leave every cell to its text.
    const bool zPliku = miejsca_.size() == rekordow_ * ElementowKontrahenta;
    if (!zPliku) miejsca_ = QList<MiejsceElementu>(rekordow_ * ElementowKontrahenta);
    for (qsizetype r = 0; r < rekordow_; ++r)
        for (int pole : PolaKolumn) {
            const Element& e = rekordy[r][pole];
            if (zPliku && e.zPliku()) continue;
            miejsca_[r * ElementowKontrahenta + pole] = {quint32(teksty_.size()), WlasnyTekst};
            teksty_.append(TekstKomorki(e.tekst()));
        }
}

ZnalezieniKontrahenci SzukajKontrahentow(const KomorkiKontrahentow& komorki, const QString& szukany) {
    // Record by record: a row's first column holding the text decides where it stands among the finds.
    const SzukanyTekst s(szukany);
    const qsizetype szukanych = s.dlugosc();
    const char* d = komorki.dane_.constData();
    ZnalezieniKontrahenci wynik;
    int kolumnaPierwszego = std::numeric_limits<int>::max();
    for (qsizetype r = 0; r < komorki.rekordow_; ++r) {
        const MiejsceElementu* rekord = komorki.miejsca_.constData() + r * ElementowKontrahenta;
        for (int k = 0; k < int(PolaKolumn.size()); ++k) {
            const MiejsceElementu& m = rekord[PolaKolumn[size_t(k)]];
            // Most cells are shorter than the text sought; a cell of the program's own text never is.
            if (m.dlugosc < szukanych) continue;
            const bool jest = m.dlugosc == KomorkiKontrahentow::WlasnyTekst
                                  ? s.wTekscie(komorki.teksty_[m.poczatek])
                                  : s.wBajtach(QByteArrayView(d + m.poczatek, m.dlugosc));
            if (!jest) continue;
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
