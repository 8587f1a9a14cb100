#include "shared/ZapisSekwencyjny.h"

#include "shared/BladPliku.h"
#include "shared/CiecieElementu.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/Kodowanie.h"
#include "shared/LiniePliku.h"
#include "shared/PlikDanych.h"
#include "shared/TekstPliku.h"

#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {
const QByteArray KoniecLinii = QByteArrayLiteral("\r\n");
constexpr char KoniecTekstu = '\x1a'; // Ctrl-Z

enum Separator : quint8 { Brak, Przecinek, CRLF, LF, CR };
const QByteArray Separatory[] = {QByteArray(), QByteArrayLiteral(","), QByteArrayLiteral("\r\n"),
                                 QByteArrayLiteral("\n"), QByteArrayLiteral("\r")};
constexpr qsizetype DlugoscSeparatora[] = {0, 1, 2, 1, 1};

Q_ALWAYS_INLINE Separator separatorOd(const char* d, qsizetype n, qsizetype p) {
    if (p >= n) return Brak;
    if (d[p] == ',') return Przecinek;
    if (d[p] == '\n') return LF;
    return p + 1 < n && d[p + 1] == '\n' ? CRLF : CR;
}

// The bytes of one file, shared by all its items.
struct Plik : Element::Wspolne {
    QByteArray dane;
    qsizetype koniec = 0; // where items end
    mutable std::once_flag liczenieLinii;
    mutable std::vector<quint32> konceLinii; // every line end the reader counts, in order

    const char* d() const { return dane.constData(); }
    SkanElementu skan(quint32 poczatek) const { return SkanujElement(d(), koniec, poczatek); }
    Separator separator(quint32 poczatek) const { return separatorOd(d(), koniec, skan(poczatek).koniec); }

    // Line ends are a separator's LF, CR LF or lone CR, and every LF inside a quoted text.
    int linia(quint32 poczatek) const {
        std::call_once(liczenieLinii, [this] {
            qsizetype pos = 0;
            bool poPrzecinku = false;
            while (pos < koniec || poPrzecinku) {
                const SkanElementu s = SkanujElement(d(), koniec, pos);
                if (s.uciety) break;
                for (qsizetype i = s.poczatekTekstu; s.rodzaj == RodzajElementu::Tekst && i < s.koniecTekstu;
                     ++i)
                    if (d()[i] == '\n') konceLinii.push_back(quint32(i));
                const Separator sep = separatorOd(d(), koniec, s.koniec);
                if (sep != Brak && sep != Przecinek) konceLinii.push_back(quint32(s.koniec));
                poPrzecinku = sep == Przecinek;
                pos = s.koniec + DlugoscSeparatora[sep];
            }
        });
        return int(std::lower_bound(konceLinii.begin(), konceLinii.end(), poczatek) - konceLinii.begin());
    }
};

void pusc(Plik* plik) {
    if (plik && plik->odwolan.fetch_sub(1, std::memory_order_acq_rel) == 1) delete plik;
}

// The program's own value; an item that replaced one read from a file also keeps that item's place.
struct Wartosc : Element::Wspolne {
    QString tekst;
    Plik* miejsce = nullptr;
    quint32 poczatek = 0;
    ~Wartosc() { pusc(miejsce); }
};
} // namespace

// Everything that looks inside an item: the reader that cuts a file into items and the item's own questions.
struct RozbiorElementow {
    static const Plik& plik(const Element& e) { return *static_cast<const Plik*>(e.wspolne()); }
    static const Wartosc* wartosc(const Element& e) {
        return e.zPliku() ? nullptr : static_cast<const Wartosc*>(e.wspolne());
    }
    static quint32 poczatek(const Element& e) { return e.slowo_ & ~Element::ZPlikuBit; }
    static SkanElementu skan(const Element& e) { return plik(e).skan(poczatek(e)); }

    // The file and first byte of the item's place; none for a value the program made.
    static std::pair<const Plik*, quint32> miejsce(const Element& e) {
        if (e.zPliku()) return {&plik(e), poczatek(e)};
        const Wartosc* w = wartosc(e);
        return w ? std::pair(w->miejsce, w->poczatek) : std::pair<const Plik*, quint32>(nullptr, 0);
    }

    static Separator separator(const Element& e) {
        const auto [p, poczatek] = miejsce(e);
        return p ? p->separator(poczatek) : Brak;
    }

    static Element wartoscProgramu(RodzajElementu rodzaj, QString tekst, const Plik* miejsce = nullptr,
                                   quint32 poczatek = 0) {
        Element e;
        e.slowo_ = quint32(rodzaj);
        if (tekst.isEmpty() && !miejsce) return e;
        auto* w = new Wartosc;
        w->odwolan.store(1, std::memory_order_relaxed);
        w->tekst = std::move(tekst);
        if (miejsce) {
            miejsce->odwolan.fetch_add(1, std::memory_order_relaxed);
            w->miejsce = const_cast<Plik*>(miejsce);
            w->poczatek = poczatek;
        }
        e.ustawWspolne(w);
        return e;
    }

    // Hands out the items of one file. The file's count of holders is raised once for every item the
    // bytes could hold and lowered by what is left over at the end, so items are made without an atomic
    // step each.
    class Wydanie {
      public:
        Wydanie(const QByteArray& dane, qsizetype koniec) : plik_(new Plik), zapas_(dane.size() + 2) {
            plik_->dane = dane;
            plik_->koniec = koniec;
            plik_->odwolan.store(zapas_, std::memory_order_relaxed);
        }
        Wydanie(const Wydanie&) = delete;
        Wydanie& operator=(const Wydanie&) = delete;
        // A file of n bytes holds at most n + 1 items, so the count stays above zero until here.
        ~Wydanie() {
            const qint64 zostaje = zapas_ - wydanych_;
            if (plik_->odwolan.fetch_sub(zostaje, std::memory_order_acq_rel) == zostaje) delete plik_;
        }
        const char* d() const { return plik_->d(); }
        // Makes the empty item `cel` the file's item at `poczatek`; the caller counts them.
        void wstaw(Element& cel, qsizetype poczatek) const {
            cel.ustawWspolne(plik_);
            cel.slowo_ = quint32(poczatek) | Element::ZPlikuBit;
        }
        void wydano(qint64 elementow) { wydanych_ = elementow; }

      private:
        Plik* plik_;
        qint64 zapas_;
        qint64 wydanych_ = 0;
    };

    struct Koniec {
        QByteArray ogon;
        bool ucietyTekst = false;
        bool zaDuzy = false;
        int liniaUszkodzenia = 0;
    };

    // Asks `miejsce(s)` for an empty item to make each item read (`s` its cut), so records are built without
    // a second copy of the items.
    template <class F> static Koniec wykonaj(const QByteArray& dane, F&& miejsce) {
        Koniec wynik;
        if (dane.size() > NajwiekszyPlikDanych) {
            wynik.zaDuzy = true;
            return wynik;
        }
        const qsizetype n = KoniecTekstuPliku(dane);
        wynik.ogon = dane.mid(n);
        if (n == 0) return wynik;
        Wydanie wydanie(dane, n);
        const char* d = wydanie.d();
        // Kept in locals, not in `wydanie`: the loop then runs in registers.
        qint64 wydanych = 0;
        qsizetype pos = 0;
        bool poPrzecinku = false;
        try {
            while (pos < n || poPrzecinku) {
                const SkanElementu s = SkanujElement(d, n, pos);
                if (s.uciety) {
                    wynik.ucietyTekst = true;
                    wynik.ogon = dane.mid(pos);
                    wynik.liniaUszkodzenia = LiniaWPliku(dane, pos);
                    break;
                }
                wydanie.wstaw(miejsce(s), pos);
                ++wydanych;
                pos = ZaSeparatorem(d, n, s.koniec, poPrzecinku);
            }
        } catch (...) {
            wydanie.wydano(wydanych);
            throw;
        }
        wydanie.wydano(wydanych);
        return wynik;
    }

    // How many items a file of this layout holds, from its first few kilobytes cut into items: enough to
    // read it without regrowing the list, and never more than its bytes can hold. A short file is counted
    // by its separators, quoted commas included.
    static qsizetype szacujElementy(const QByteArray& dane) {
        constexpr qsizetype Probka = 8192;
        const qsizetype n = dane.size();
        const char* d = dane.constData();
        if (n <= Probka) return std::count_if(d, d + n, JestKoncemElementu) + 1;
        if (n > NajwiekszyPlikDanych) return 0;
        qsizetype pos = 0;
        qsizetype elementow = 0;
        while (pos < Probka) {
            const SkanElementu s = SkanujElement(d, n, pos);
            if (s.uciety) break;
            ++elementow;
            pos = s.koniec + DlugoscSeparatora[separatorOd(d, n, s.koniec)];
        }
        return qMin(n + 1, elementow * n / qMax<qsizetype>(pos, 1) * 9 / 8 + 16);
    }

    // An empty item alone on its line.
    static bool pustaLinia(const Element& e, const Element* poprzedni) {
        return e.rodzaj() == RodzajElementu::Pusty && separator(e) != Przecinek &&
               (!poprzedni || separator(*poprzedni) != Przecinek);
    }

    // How many of the file's items its records keep: blank lines after the last item a record still needs
    // end the file. -1 when the last record is cut. `element(i)` is the file's item i.
    template <class F>
    static qsizetype zostajeElementow(qsizetype wszystkich, int elementowWRekordzie, F&& element) {
        qsizetype pustych = 0;
        while (pustych < wszystkich) {
            const qsizetype i = wszystkich - 1 - pustych;
            if (!pustaLinia(element(i), i > 0 ? &element(i - 1) : nullptr)) break;
            ++pustych;
        }
        const qsizetype n = elementowWRekordzie;
        const qsizetype potrzebnych = (wszystkich - pustych + n - 1) / n * n;
        return potrzebnych <= wszystkich ? potrzebnych : -1;
    }

    // The item's bytes and separator as they stand in the file.
    static void dopiszSurowe(QByteArray& cel, const Element& e) {
        if (!e.zPliku()) {
            cel += e.bajty();
            cel += e.separator();
            return;
        }
        const Plik& p = plik(e);
        const qsizetype od = poczatek(e);
        const qsizetype koniec = p.skan(od).koniec;
        cel.append(p.d() + od, koniec - od + DlugoscSeparatora[separatorOd(p.d(), p.koniec, koniec)]);
    }
};

#if defined(__SANITIZE_ADDRESS__)
#define TRAMEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAMEL_ASAN 1
#endif
#endif
#ifdef TRAMEL_ASAN
// The leak checker looks for addresses only at 8-byte alignment, and items keep their holder's at 4: without
// this it would take every holder reachable only through an item for a leak.
extern "C" const char* __lsan_default_options() {
    return "use_unaligned=1";
}
#endif

Element Element::Tekst(const QString& tekst) {
    return RozbiorElementow::wartoscProgramu(RodzajElementu::Tekst, tekst);
}

Element Element::Liczba(const QString& tekst) {
    return RozbiorElementow::wartoscProgramu(RodzajElementu::Liczba, tekst.trimmed());
}

Element Element::Liczba(qint64 liczba) {
    return Liczba(QString::number(liczba));
}

Element Element::Liczba(double liczba) {
    return Liczba(QLocale::c().toString(liczba, 'f', QLocale::FloatingPointShortest));
}

void Element::usun(Wspolne* w, bool zPliku) {
    if (zPliku)
        delete static_cast<Plik*>(w);
    else
        delete static_cast<Wartosc*>(w);
}

RodzajElementu Element::rodzaj() const {
    if (!zPliku()) return RodzajElementu(slowo_);
    // The first byte after the blanks tells the form; the quotes of an item read are always closed.
    const Plik& p = RozbiorElementow::plik(*this);
    qsizetype i = RozbiorElementow::poczatek(*this);
    while (i < p.koniec && JestBialy(p.d()[i]))
        ++i;
    if (i < p.koniec && p.d()[i] == '"') return RodzajElementu::Tekst;
    return i == p.koniec || JestKoncemElementu(p.d()[i]) ? RodzajElementu::Pusty : RodzajElementu::Liczba;
}

QByteArrayView Element::bajtyTekstu() const {
    if (!zPliku()) return {};
    const SkanElementu s = RozbiorElementow::skan(*this);
    return QByteArrayView(RozbiorElementow::plik(*this).d() + s.poczatekTekstu,
                          s.koniecTekstu - s.poczatekTekstu);
}

QString Element::tekst() const {
    if (zPliku()) return Dekoduj1250(bajtyTekstu());
    const Wartosc* w = RozbiorElementow::wartosc(*this);
    return w ? w->tekst : QString();
}

int Element::linia() const {
    const auto [plik, poczatek] = RozbiorElementow::miejsce(*this);
    return plik ? plik->linia(poczatek) : 0;
}

QByteArray Element::separator() const {
    return Separatory[RozbiorElementow::separator(*this)];
}

void Element::zamien(const Element& nowy) {
    const auto [plik, poczatek] = RozbiorElementow::miejsce(*this);
    *this = RozbiorElementow::wartoscProgramu(nowy.rodzaj(), nowy.tekst(), plik, poczatek);
}

QByteArray Element::bajty() const {
    if (!zPliku()) return zakodowany();
    const Plik& p = RozbiorElementow::plik(*this);
    const qsizetype od = RozbiorElementow::poczatek(*this);
    return QByteArray(p.d() + od, p.skan(quint32(od)).koniec - od);
}

QByteArray Element::zakodowany() const {
    QByteArray wynik;
    dopiszZakodowany(wynik);
    return wynik;
}

void Element::dopiszZakodowany(QByteArray& cel) const {
    const RodzajElementu rodzaj = this->rodzaj();
    if (zPliku() && rodzaj != RodzajElementu::Tekst && !bajtyTekstu().contains(KoniecTekstu)) {
        cel += bajtyTekstu();
        return;
    }
    const QString tekst = this->tekst();
    switch (rodzaj) {
    case RodzajElementu::Pusty:
        return;
    case RodzajElementu::Tekst: {
        const bool czysty = !tekst.contains(QLatin1Char('"')) && !tekst.contains(QLatin1Char('\r')) &&
                            !tekst.contains(QLatin1Char('\n'));
        cel += '"';
        DopiszKodowane1250(cel, czysty ? tekst : TekstDoCytatu(tekst));
        cel += '"';
        return;
    }
    case RodzajElementu::Liczba: {
        QString liczba = tekst;
        liczba.replace(QLatin1Char(','), QLatin1Char('.'));
        // A Ctrl-Z followed by nothing but empty items would read back as the file's end, and a bare item
        // that starts with a double quote as a quoted text.
        liczba.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QChar(KoniecTekstu));
        liczba.replace(QLatin1Char('"'), QStringLiteral("''"));
        cel += Koduj1250(liczba);
        return;
    }
    }
}

BladPliku BladOdczytu(int blad, int liniaBledu, const QString& sciezka) {
    if (liniaBledu <= 0) return BladPliku(blad, sciezka);
    return BladPliku(blad, sciezka, OpisDoPoprawy({sciezka, liniaBledu, blad}), liniaBledu);
}

BladPliku BladOdczytu(const OdczytRekordow& odczyt, const QString& sciezka) {
    return BladOdczytu(odczyt.blad, odczyt.liniaBledu, sciezka);
}

qsizetype KoniecTekstuPliku(QByteArrayView dane) {
    // A Ctrl-Z marks the end of the text for programs of the DOS age, whether on a line of its own or stuck
    // to the last line; only blanks and line ends may follow it.
    qsizetype i = dane.size();
    while (i > 0 && (JestBialy(dane[i - 1]) || dane[i - 1] == '\r' || dane[i - 1] == '\n'))
        --i;
    return i > 0 && dane[i - 1] == KoniecTekstu ? i - 1 : dane.size();
}

int LiniaWPliku(QByteArrayView dane, qsizetype pozycja) {
    const qsizetype do_ = qBound<qsizetype>(0, pozycja, dane.size());
    return int(std::count(dane.begin(), dane.begin() + do_, '\n')) + 1;
}

namespace {
// The bytes of items `od` to the end, separators included, as they stand in the file.
template <class F> QByteArray surowe(qsizetype od, qsizetype wszystkich, F&& element) {
    QByteArray wynik;
    for (qsizetype i = od; i < wszystkich; ++i)
        RozbiorElementow::dopiszSurowe(wynik, element(i));
    return wynik;
}
} // namespace

namespace {
int liniaBledu(const OdczytRekordow& odczyt, int liniaUszkodzenia) {
    if (odczyt.blad != NrBledu::KoniecPliku) return 0;
    if (odczyt.ucietyTekst) return liniaUszkodzenia;
    return odczyt.reszta.isEmpty() ? 0 : odczyt.reszta.first().linia() + 1;
}
} // namespace

OdczytElementow RozbierzElementy(const QByteArray& dane) {
    OdczytElementow wynik;
    // Items are made in place in a list sized ahead, which spares QList's checks on every append.
    QList<Element>& elementy = wynik.elementy;
    elementy.resize(RozbiorElementow::szacujElementy(dane));
    Element* el = elementy.data();
    qsizetype n = 0;
    auto koniec = RozbiorElementow::wykonaj(dane, [&](const SkanElementu&) -> Element& {
        if (n == elementy.size()) {
            elementy.resize(n * 2 + 16);
            el = elementy.data();
        }
        return el[n++];
    });
    elementy.resize(n);
    wynik.ogon = std::move(koniec.ogon);
    wynik.ucietyTekst = koniec.ucietyTekst;
    wynik.zaDuzy = koniec.zaDuzy;
    wynik.liniaUszkodzenia = koniec.liniaUszkodzenia;
    return wynik;
}

qsizetype OdetnijKoniecPliku(OdczytElementow& odczyt, int elementowWRekordzie) {
    if (odczyt.ucietyTekst || odczyt.zaDuzy || elementowWRekordzie <= 0) return -1;
    const QList<Element>& el = odczyt.elementy;
    const auto element = [&](qsizetype i) -> const Element& { return el[i]; };
    const qsizetype zostaje = RozbiorElementow::zostajeElementow(el.size(), elementowWRekordzie, element);
    if (zostaje < 0) return -1;
    odczyt.ogon.prepend(surowe(zostaje, el.size(), element));
    odczyt.elementy.resize(zostaje);
    return zostaje / elementowWRekordzie;
}

OdczytRekordow PodzielNaRekordy(OdczytElementow odczyt, int elementowWRekordzie) {
    OdczytRekordow wynik;
    OdetnijKoniecPliku(odczyt, elementowWRekordzie);
    wynik.ogon = odczyt.ogon;
    wynik.ucietyTekst = odczyt.ucietyTekst;
    const qsizetype pelnych = elementowWRekordzie > 0 ? odczyt.elementy.size() / elementowWRekordzie : 0;
    wynik.rekordy.reserve(pelnych);
    auto it = std::make_move_iterator(odczyt.elementy.begin());
    for (qsizetype r = 0; r < pelnych; ++r, it += elementowWRekordzie)
        wynik.rekordy.append(Rekord(it, it + elementowWRekordzie));
    wynik.reszta = Rekord(it, std::make_move_iterator(odczyt.elementy.end()));
    if (odczyt.zaDuzy)
        wynik.blad = NrBledu::ZaDuzyPlik;
    else if (!wynik.reszta.isEmpty() || odczyt.ucietyTekst)
        wynik.blad = NrBledu::KoniecPliku;
    wynik.liniaBledu = liniaBledu(wynik, odczyt.liniaUszkodzenia);
    return wynik;
}

namespace {
// The record reader; `znaleziony(s)` sees each item's cut as the file is cut.
template <class F>
OdczytRekordow rozbierzRekordy(const QByteArray& dane, int elementowWRekordzie, F&& znaleziony) {
    if (elementowWRekordzie <= 0) return PodzielNaRekordy(RozbierzElementy(dane), elementowWRekordzie);
    OdczytRekordow wynik;
    wynik.rekordy.reserve(RozbiorElementow::szacujElementy(dane) / elementowWRekordzie + 1);
    Rekord biezacy;
    Element* el = nullptr;
    qsizetype n = 0; // items of the record being read
    auto koniec = RozbiorElementow::wykonaj(dane, [&](const SkanElementu& s) -> Element& {
        znaleziony(s);
        if (n == elementowWRekordzie) {
            wynik.rekordy.append(std::move(biezacy));
            n = 0;
        }
        if (n == 0) {
            biezacy = Rekord(elementowWRekordzie);
            el = biezacy.data();
        }
        return el[n++];
    });
    if (n == elementowWRekordzie) {
        wynik.rekordy.append(std::move(biezacy));
        n = 0;
    }
    biezacy.resize(n);
    wynik.reszta = std::move(biezacy);
    wynik.ogon = std::move(koniec.ogon);
    wynik.ucietyTekst = koniec.ucietyTekst;
    if (koniec.zaDuzy) {
        wynik.blad = NrBledu::ZaDuzyPlik;
        return wynik;
    }
    if (!koniec.ucietyTekst) {
        const qsizetype wRekordach = wynik.rekordy.size() * elementowWRekordzie;
        const auto element = [&](qsizetype i) -> const Element& {
            return i < wRekordach ? wynik.rekordy[i / elementowWRekordzie][i % elementowWRekordzie]
                                  : wynik.reszta[i - wRekordach];
        };
        const qsizetype wszystkich = wRekordach + wynik.reszta.size();
        const qsizetype zostaje =
            RozbiorElementow::zostajeElementow(wszystkich, elementowWRekordzie, element);
        if (zostaje >= 0) {
            wynik.ogon.prepend(surowe(zostaje, wszystkich, element));
            wynik.rekordy.resize(zostaje / elementowWRekordzie);
            wynik.reszta.clear();
        }
    }
    if (!wynik.reszta.isEmpty() || koniec.ucietyTekst) wynik.blad = NrBledu::KoniecPliku;
    wynik.liniaBledu = liniaBledu(wynik, koniec.liniaUszkodzenia);
    return wynik;
}
} // namespace

OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie) {
    return rozbierzRekordy(dane, elementowWRekordzie, [](const SkanElementu&) {});
}

OdczytRekordow RozbierzRekordy(const QByteArray& dane, int elementowWRekordzie,
                               QList<MiejsceElementu>& miejsca) {
    miejsca.clear();
    if (elementowWRekordzie <= 0) return RozbierzRekordy(dane, elementowWRekordzie);
    // Written in place in a list sized ahead, as RozbierzElementy makes its items.
    miejsca.resize(RozbiorElementow::szacujElementy(dane));
    MiejsceElementu* m = miejsca.data();
    qsizetype n = 0;
    OdczytRekordow wynik = rozbierzRekordy(dane, elementowWRekordzie, [&](const SkanElementu& s) {
        if (n == miejsca.size()) {
            miejsca.resize(n * 2 + 16);
            m = miejsca.data();
        }
        m[n++] = {quint32(s.poczatekTekstu), quint32(s.koniecTekstu - s.poczatekTekstu)};
    });
    miejsca.resize(wynik.rekordy.size() * elementowWRekordzie);
    return wynik;
}

OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie) {
    try {
        return RozbierzRekordy(CzytajPlik(sciezka), elementowWRekordzie);
    } catch (const BladPliku& b) {
        OdczytRekordow wynik;
        wynik.blad = b.numer();
        return wynik;
    }
}

OdczytRekordow CzytajRekordy(const QString& sciezka, int elementowWRekordzie, QByteArray& dane,
                             QList<MiejsceElementu>& miejsca) {
    miejsca.clear();
    try {
        dane = CzytajPlik(sciezka);
    } catch (const BladPliku& b) {
        dane.clear();
        OdczytRekordow wynik;
        wynik.blad = b.numer();
        return wynik;
    }
    return RozbierzRekordy(dane, elementowWRekordzie, miejsca);
}

namespace {
// The walk of PrzejdzRekordy; `rekord` also takes where the record's first item starts.
template <class F> PrzejscieRekordow przejdz(const QByteArray& dane, int elementowWRekordzie, F&& rekord) {
    PrzejscieRekordow wynik;
    if (elementowWRekordzie <= 0 || dane.size() > NajwiekszyPlikDanych) {
        const OdczytRekordow odczyt = RozbierzRekordy(dane, elementowWRekordzie);
        wynik.blad = odczyt.blad;
        wynik.liniaBledu = odczyt.liniaBledu;
        return wynik;
    }
    const qsizetype n = KoniecTekstuPliku(dane);
    const char* d = dane.constData();
    QVarLengthArray<WidokElementu, 32> biezacy(elementowWRekordzie);
    const QVarLengthArray<WidokElementu, 32> puste(elementowWRekordzie);
    qsizetype wRekordzie = 0;
    qsizetype poczatekRekordu = 0;
    // Records of blank lines only are the file's tail unless an item follows them, so they wait for one.
    QVarLengthArray<qsizetype, 8> czekajace;
    bool tylkoPusteLinie = true;
    const auto oddajCzekajace = [&] {
        for (qsizetype poczatek : czekajace) {
            rekord(puste.data(), poczatek);
            ++wynik.rekordow;
        }
        czekajace.clear();
    };
    qsizetype pos = 0;
    bool poPrzecinku = false;
    while (pos < n || poPrzecinku) {
        const SkanElementu s = SkanujElement(d, n, pos);
        if (s.uciety) {
            oddajCzekajace();
            wynik.blad = NrBledu::KoniecPliku;
            wynik.liniaBledu = LiniaWPliku(dane, pos);
            return wynik;
        }
        const Separator separator = separatorOd(d, n, s.koniec);
        const bool pustaLinia = s.rodzaj == RodzajElementu::Pusty && separator != Przecinek && !poPrzecinku;
        if (!pustaLinia) {
            if (!czekajace.isEmpty()) oddajCzekajace();
            tylkoPusteLinie = false;
        }
        if (wRekordzie == 0) poczatekRekordu = pos;
        biezacy[wRekordzie++] = {QByteArrayView(d + s.poczatekTekstu, s.koniecTekstu - s.poczatekTekstu),
                                 s.rodzaj};
        if (wRekordzie == elementowWRekordzie) {
            if (tylkoPusteLinie) {
                czekajace.append(poczatekRekordu);
            } else {
                rekord(biezacy.data(), poczatekRekordu);
                ++wynik.rekordow;
            }
            wRekordzie = 0;
            tylkoPusteLinie = true;
        }
        poPrzecinku = separator == Przecinek;
        pos = s.koniec + DlugoscSeparatora[separator];
    }
    if (wRekordzie > 0 && !tylkoPusteLinie) {
        Plik plik;
        plik.dane = dane;
        plik.koniec = n;
        wynik.blad = NrBledu::KoniecPliku;
        wynik.liniaBledu = plik.linia(quint32(poczatekRekordu)) + 1;
    }
    return wynik;
}
} // namespace

PrzejscieRekordow PrzejdzRekordy(const QByteArray& dane, int elementowWRekordzie,
                                 const std::function<void(const WidokElementu* elementy)>& rekord) {
    return przejdz(dane, elementowWRekordzie, [&](const WidokElementu* e, qsizetype) { rekord(e); });
}

PrzejscieRekordow PrzejdzRekordyZPoczatkami(
    const QByteArray& dane, int elementowWRekordzie,
    const std::function<void(const WidokElementu* elementy, qsizetype poczatek)>& rekord) {
    return przejdz(dane, elementowWRekordzie, rekord);
}

namespace {
// Written as nothing: an empty item, or a bare one of nothing but what the writer leaves out of it.
bool zapisanyPusty(const Element& e) {
    switch (e.rodzaj()) {
    case RodzajElementu::Pusty:
        return true;
    case RodzajElementu::Tekst:
        return false;
    case RodzajElementu::Liczba:
        break;
    }
    const QString t = e.tekst();
    return std::all_of(t.begin(), t.end(), [](QChar z) {
        return z == QChar(KoniecTekstu) || z == QLatin1Char('\r') || z == QLatin1Char('\n') ||
               z == QLatin1Char(' ') || z == QLatin1Char('\t');
    });
}

void dopiszRekord(QByteArray& wynik, const Rekord& rekord, Uklad uklad) {
    // Empty items alone on their lines are what blank lines at the end of a file look like: a record of
    // nothing but empty items ends with "" so that it reads back as a record.
    const bool tylkoPuste = (uklad == Uklad::ElementWLinii || rekord.size() == 1) && !rekord.isEmpty() &&
                            std::all_of(rekord.begin(), rekord.end(), zapisanyPusty);
    for (qsizetype i = 0; i < rekord.size(); ++i) {
        if (tylkoPuste && i + 1 == rekord.size())
            wynik += "\"\"";
        else
            rekord[i].dopiszZakodowany(wynik);
        const bool ostatni = i + 1 == rekord.size();
        if (uklad == Uklad::ElementWLinii || ostatni)
            wynik += KoniecLinii;
        else
            wynik += ',';
    }
}
} // namespace

QByteArray ZlozRekord(const Rekord& rekord, Uklad uklad) {
    QByteArray wynik;
    dopiszRekord(wynik, rekord, uklad);
    return wynik;
}

QByteArray ZlozRekordy(const QList<Rekord>& rekordy, Uklad uklad) {
    QByteArray wynik;
    for (const Rekord& r : rekordy)
        dopiszRekord(wynik, r, uklad);
    return wynik;
}

QByteArray ZlozSurowo(const QList<Element>& elementy, const QByteArray& ogon) {
    QByteArray wynik;
    for (const Element& e : elementy)
        RozbiorElementow::dopiszSurowe(wynik, e);
    return wynik + ogon;
}

QByteArray ZlozSurowo(const OdczytRekordow& odczyt) {
    QByteArray wynik;
    for (const Rekord& r : odczyt.rekordy)
        for (const Element& e : r)
            RozbiorElementow::dopiszSurowe(wynik, e);
    return wynik + ZlozSurowo(odczyt.reszta, odczyt.ogon);
}

namespace {
// What an append keeps of the file and writes after it: the new bytes start on a line of their own. In a
// file read item by item a lone CR ending the last record is made a CR LF by an LF alone: another line end
// after it would stand there as an empty item of its own. The bytes kept are the file's own, so a take-back
// gives them back whole. `ostatni` is the last byte kept.
Dopisek dopisekZa(qsizetype zostaje, char ostatni, const QByteArray& nowe, PodzialPliku podzial) {
    Dopisek d;
    d.zostaje = zostaje;
    if (zostaje == 0 || ostatni == '\n')
        d.dane = nowe;
    else if (ostatni == '\r' && podzial == PodzialPliku::NaElementy)
        d.dane = "\n" + nowe;
    else
        d.dane = KoniecLinii + nowe;
    return d;
}

Dopisek dopisekZa(const QByteArray& obecne, qsizetype koniecRekordow, const QByteArray& nowe,
                  PodzialPliku podzial) {
    const qsizetype zostaje = qBound<qsizetype>(0, koniecRekordow, obecne.size());
    return dopisekZa(zostaje, zostaje > 0 ? obecne[zostaje - 1] : '\n', nowe, podzial);
}
} // namespace

QByteArray ZlaczZaRekordami(const QByteArray& obecne, qsizetype koniecRekordow, const QByteArray& nowe,
                            PodzialPliku podzial) {
    const Dopisek d = dopisekZa(obecne, koniecRekordow, nowe, podzial);
    return obecne.left(d.zostaje) + d.dane;
}

qint64 DopiszZaRekordami(const QString& sciezka, const QByteArray& nowe,
                         const std::function<qsizetype(const QByteArray& obecne)>& koniecRekordow,
                         PodzialPliku podzial) {
    return DopiszDoPliku(sciezka, [&](const QByteArray& obecne) {
        return dopisekZa(obecne, obecne.isEmpty() ? 0 : koniecRekordow(obecne), nowe, podzial);
    });
}

PlanDopisania PlanujZaRekordamiKawalkami(
    const QString& sciezka, const QByteArray& nowe,
    const std::function<qsizetype(QByteArrayView kawalek, qint64 od, bool ostatni)>& rekordyKawalka,
    PodzialPliku podzial, qsizetype rozmiar) {
    return PlanujDopisanieZaKawalkami(
        sciezka, rekordyKawalka,
        [&](qint64 zostaje, char ostatni) { return dopisekZa(zostaje, ostatni, nowe, podzial).dane; },
        rozmiar);
}

qsizetype KoniecRekordow(const QByteArray& dane, int elementowWRekordzie, const QString& sciezka) {
    OdczytElementow odczyt = RozbierzElementy(dane);
    if (odczyt.zaDuzy) throw BladPliku(NrBledu::ZaDuzyPlik, sciezka);
    if (OdetnijKoniecPliku(odczyt, elementowWRekordzie) < 0)
        throw BladOdczytu(PodzielNaRekordy(std::move(odczyt), elementowWRekordzie), sciezka);
    return dane.size() - odczyt.ogon.size();
}

PlanDopisania PlanujDopisanieRekordow(const QString& sciezka, int elementowWRekordzie, const QList<Rekord>& rekordy,
                                      Uklad uklad) {
    const QByteArray nowe = ZlozRekordy(rekordy, uklad);
    return PlanujDopisanie(sciezka, [&](const QByteArray& obecne) {
        return dopisekZa(obecne, obecne.isEmpty() ? 0 : KoniecRekordow(obecne, elementowWRekordzie, sciezka), nowe,
                         PodzialPliku::NaElementy);
    });
}

qint64 DopiszRekordy(const QString& sciezka, int elementowWRekordzie, const QList<Rekord>& rekordy,
                     Uklad uklad) {
    return DopiszZaRekordami(sciezka, ZlozRekordy(rekordy, uklad), [&](const QByteArray& obecne) {
        return KoniecRekordow(obecne, elementowWRekordzie, sciezka);
    });
}
