// The contractor register under its writers, the input being the register (or an old one) after four bytes
// that choose the operation and its texts: each writer takes the register exactly when the list reads it
// whole, and refuses it naming the line where the list stops; the card's append lands one whole record
// numbered after the records read, the ones before it untouched; a change of one contractor leaves every
// other record and the file's tail byte for byte; the sort, the duplicate removal and the delete leave a
// register numbered 1 to n; the old layout's conversion gives each taken contractor its fields as written.
#include "Wspolne.h"
#include "contractors/KartaKontrahenta.h"
#include "contractors/KolumnyKontrahentow.h"
#include "contractors/KonwersjaKontrahentow.h"
#include "contractors/PlikKontrahentow.h"
#include "contractors/RejestrKontrahentow.h"
#include "shared/BladPliku.h"
#include "shared/Kodowanie.h"

#include <algorithm>
#include <array>

namespace {
// The fields the card's boxes fill, written out again for the oracle: all but the number, payment, bank,
// last VAT, last amount and title.
constexpr std::array BezPolaKarty = {PoleK::NrKol,  PoleK::Platnosc, PoleK::Bank,
                                     PoleK::OstVat, PoleK::OstKwota, PoleK::Tytul};
bool PoleKarty(PoleK p) {
    return std::find(BezPolaKarty.begin(), BezPolaKarty.end(), p) == BezPolaKarty.end();
}

// Which old item each field takes in the conversion (0: none).
constexpr int ZeStarego[ElementowKontrahenta] = {0, 3,  4, 6, 7, 0, 5, 0, 0, 6,  8, 0, 0,  10, 0,
                                                 2, 19, 0, 9, 0, 0, 0, 0, 0, 12, 0, 0, 11, 0};

QString Tekst(const QByteArray& plik, int wybor) {
    static const QString Stale[] = {
        QString(),
        QStringLiteral("Kowalski \"Kowal\" Jan"),
        QStringLiteral("linia\r\ndruga\nkoniec\r"),
        QStringLiteral("\""),
        QString::fromUtf8("Łódź, \"Róża\""),
        QStringLiteral("  ,  "),
        QStringLiteral("12.5"),
    };
    const int n = int(std::size(Stale));
    return wybor % (n + 1) < n ? Stale[wybor % (n + 1)]
                               : Dekoduj1250(QByteArrayView(plik).first(qMin(plik.size(), 16)));
}

// Where the contractor list stops, written out again for the oracle: at the reader's own error, or before
// that at the first record that does not open with its number (digits, blanks around them), shifted by a
// line too many or too few above it: error 13 at the line that record starts on, the record above it left
// out too, since the line that shifted it may lie there.
struct Zatrzymanie {
    int blad = 0;
    int linia = 0;
    qsizetype rekordow = 0;
};
Zatrzymanie GdzieStajeLista(const OdczytRekordow& odczyt) {
    for (qsizetype i = 0; i < odczyt.rekordy.size(); ++i) {
        const QString numer = odczyt.rekordy[i][0].tekst().trimmed();
        if (numer.isEmpty() ||
            !std::all_of(numer.begin(), numer.end(), [](QChar z) { return z >= u'0' && z <= u'9'; }))
            return {13, odczyt.rekordy[i][0].linia() + 1, std::max<qsizetype>(0, i - 1)};
    }
    return {odczyt.blad, odczyt.liniaBledu, odczyt.rekordy.size()};
}

// The list itself, read as the window reads it, stops there.
Zatrzymanie Lista(const QString& sciezka, const QByteArray& plik) {
    const Zatrzymanie z = GdzieStajeLista(RozbierzRekordy(plik, ElementowKontrahenta));
    QByteArray dane;
    QList<MiejsceElementu> miejsca;
    const OdczytRekordow lista = CzytajKontrahentow(sciezka, dane, miejsca);
    WYMAGAJ(lista.blad == z.blad && lista.liniaBledu == z.linia && lista.rekordy.size() == z.rekordow);
    WYMAGAJ(miejsca.size() == z.rekordow * ElementowKontrahenta);
    WYMAGAJ(ZlozSurowo(lista) == plik);
    return z;
}

// Runs an operation on the register; true when it refused, which it may only do for the list's own stop,
// named by its error and line, or for a character windows-1250 lacks, and always leaving the file as it
// was. Not refused, the list read the file whole.
template <class F>
bool Odmowiona(F&& operacja, const QString& sciezka, const QByteArray& plik, Zatrzymanie lista) {
    try {
        operacja();
    } catch (const BladPliku& b) {
        WYMAGAJ(lista.blad != 0 && b.numer() == lista.blad && b.linia() == lista.linia);
        WYMAGAJ(CzytajRoboczy(sciezka) == plik);
        return true;
    } catch (const BladZnakuKontrahenta&) {
        WYMAGAJ(CzytajRoboczy(sciezka) == plik);
        return true;
    }
    WYMAGAJ(lista.blad == 0);
    return false;
}

// What a writer left, read by the list whole, numbered as the register's writers number it.
OdczytRekordow ZapisanyCaly(const QString& sciezka) {
    const OdczytRekordow po = RozbierzRekordy(CzytajRoboczy(sciezka), ElementowKontrahenta);
    WYMAGAJ(po.blad == 0);
    WYMAGAJ(GdzieStajeLista(po).blad == 0);
    return po;
}

bool TeSameBajty(const Rekord& a, const Rekord& b) {
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].bajty() != b[i].bajty() || a[i].rodzaj() != b[i].rodzaj()) return false;
    return true;
}

void Dopisanie(const QString& sciezka, const QByteArray& plik, int wybor) {
    const OdczytRekordow przed = RozbierzRekordy(plik, ElementowKontrahenta);
    Kontrahent k;
    for (int i = 1; i <= ElementowKontrahenta; ++i)
        k[PoleK(i)] = Tekst(plik, wybor + i);
    Rekord nowy;
    if (Odmowiona([&] { nowy = DopiszNowegoKontrahenta(sciezka, k); }, sciezka, plik, Lista(sciezka, plik)))
        return;
    const QByteArray zapisany = CzytajRoboczy(sciezka);
    // Only the tail goes: what the records were stays in front.
    WYMAGAJ(zapisany.startsWith(plik.first(plik.size() - przed.ogon.size())));
    const OdczytRekordow po = ZapisanyCaly(sciezka);
    WYMAGAJ(po.rekordy.size() == przed.rekordy.size() + 1);
    for (qsizetype i = 0; i < przed.rekordy.size(); ++i)
        WYMAGAJ(TeSameBajty(przed.rekordy[i], po.rekordy[i]));
    const Rekord& ostatni = po.rekordy.last();
    WYMAGAJ(Pole(ostatni, PoleK::NrKol) == QString::number(przed.rekordy.size() + 1));
    WYMAGAJ(Pole(ostatni, PoleK::OstKwota) == QLatin1String("0"));
    for (int i = 2; i <= ElementowKontrahenta; ++i) {
        const PoleK p = PoleK(i);
        if (p == PoleK::OstKwota) continue;
        WYMAGAJ(ostatni[i - 1].rodzaj() == RodzajElementu::Tekst);
        WYMAGAJ(Pole(ostatni, p) == (PoleKarty(p) ? JakZapisany(k[p]) : QString()));
        WYMAGAJ(Pole(nowy, p) == Pole(ostatni, p));
    }
}

void Zmiana(const QString& sciezka, const QByteArray& plik, int wybor, int ktory) {
    const OdczytRekordow przed = RozbierzRekordy(plik, ElementowKontrahenta);
    const PoleK pole = PoleK(1 + wybor % ElementowKontrahenta);
    const QString tekst = Tekst(plik, wybor / ElementowKontrahenta);
    const qsizetype k = przed.rekordy.isEmpty() ? -1 : ktory % przed.rekordy.size();
    const Kontrahent zaladowany = k < 0 ? Kontrahent() : Kontrahent(przed.rekordy[k]);
    std::optional<Rekord> zmieniony;
    if (Odmowiona(
            [&] {
                zmieniony =
                    ZmienKontrahenta(sciezka, zaladowany, [&](Rekord& r) { UstawPole(r, pole, tekst); });
            },
            sciezka, plik, Lista(sciezka, plik)))
        return;
    // One contractor is meant when exactly one record holds the loaded texts as they are written.
    int tychSamych = 0;
    for (const Rekord& r : przed.rekordy) {
        bool ten = true;
        for (int i = 1; i <= ElementowKontrahenta; ++i)
            ten = ten && JakZapisany(Pole(r, PoleK(i))) == JakZapisany(zaladowany[PoleK(i)]);
        tychSamych += ten;
    }
    if (tychSamych != 1) {
        WYMAGAJ(!zmieniony);
        WYMAGAJ(CzytajRoboczy(sciezka) == plik);
        return;
    }
    WYMAGAJ(zmieniony.has_value());
    const QByteArray zapisany = CzytajRoboczy(sciezka);
    const OdczytRekordow po = RozbierzRekordy(zapisany, ElementowKontrahenta);
    WYMAGAJ(po.blad == 0);
    // No window changes a contractor's number: any other field changed leaves the register whole.
    if (pole != PoleK::NrKol) WYMAGAJ(GdzieStajeLista(po).blad == 0);
    WYMAGAJ(po.rekordy.size() == przed.rekordy.size());
    WYMAGAJ(po.ogon == przed.ogon);
    const bool bezZmiany = JakZapisany(Pole(przed.rekordy[k], pole)) == JakZapisany(tekst);
    if (bezZmiany) WYMAGAJ(zapisany == plik);
    for (qsizetype i = 0; i < przed.rekordy.size(); ++i) {
        const Rekord& a = przed.rekordy[i];
        const Rekord& b = po.rekordy[i];
        for (int j = 0; j < ElementowKontrahenta; ++j) {
            if (i == k && j == int(pole) - 1 && !bezZmiany) {
                WYMAGAJ(b[j].rodzaj() == RodzajElementu::Tekst && b[j].tekst() == JakZapisany(tekst));
                WYMAGAJ((*zmieniony)[j].tekst() == b[j].tekst());
                continue;
            }
            WYMAGAJ(a[j].bajty() == b[j].bajty());
            // Separators stay, but for a line end the file's last item gains when a replaced one is last.
            const bool ostatniPliku = i + 1 == przed.rekordy.size() && j + 1 == ElementowKontrahenta;
            WYMAGAJ(a[j].separator() == b[j].separator() || ostatniPliku);
        }
    }
}

// The list's rewrites of the whole register: the sort, the duplicate removal and the delete of row `ktory`.
void Przepisanie(const QString& sciezka, const QByteArray& plik, int wybor, int ktory) {
    const OdczytRekordow przed = RozbierzRekordy(plik, ElementowKontrahenta);
    const qsizetype n = przed.rekordy.size();
    qsizetype zostaje = n;
    switch (wybor % 3) {
    case 0:
        if (Odmowiona([&] { SortujKontrahentow(sciezka); }, sciezka, plik, Lista(sciezka, plik))) return;
        break;
    case 1: {
        int usunietych = 0;
        if (Odmowiona([&] { usunietych = UsunPodwojneWpisy(sciezka); }, sciezka, plik, Lista(sciezka, plik)))
            return;
        WYMAGAJ(usunietych >= 0 && usunietych < qMax<qsizetype>(n, 1));
        zostaje = n - usunietych;
        break;
    }
    default: {
        const int wiersz = n == 0 ? 1 : 1 + ktory % int(n);
        const QString nazwa =
            n == 0 ? QString() : TekstKomorki(Pole(przed.rekordy[wiersz - 1], PoleK::Nazwa));
        bool usuniety = false;
        if (Odmowiona([&] { usuniety = UsunKontrahenta(sciezka, wiersz, nazwa); }, sciezka, plik,
                      Lista(sciezka, plik)))
            return;
        if (!usuniety) {
            WYMAGAJ(CzytajRoboczy(sciezka) == plik);
            return;
        }
        zostaje = n - 1;
        break;
    }
    }
    const OdczytRekordow po = ZapisanyCaly(sciezka);
    WYMAGAJ(po.rekordy.size() == zostaje);
    for (qsizetype i = 0; i < po.rekordy.size(); ++i)
        WYMAGAJ(Pole(po.rekordy[i], PoleK::NrKol) == QString::number(i + 1));
}

void Konwersja(const QString& sciezka, const QByteArray& plik) {
    if (RozpoznajUklad(plik) != UkladRejestru::Stary) return;
    const OdczytRekordow stare = RozbierzRekordy(plik, ElementowStaregoKontrahenta);
    WYMAGAJ(stare.blad == 0);
    const WynikPrzeniesienia wynik = KonwertujStareRekordy(stare.rekordy);
    ZapiszNowyRejestr(sciezka, wynik.rekordy);
    const QByteArray zapisany = CzytajRoboczy(sciezka);
    const OdczytRekordow po = RozbierzRekordy(zapisany, ElementowKontrahenta);
    WYMAGAJ(po.blad == 0 && po.ogon.isEmpty());
    WYMAGAJ(zapisany.isEmpty() || RozpoznajUklad(zapisany) == UkladRejestru::Biezacy);
    qsizetype nowy = 0;
    for (const Rekord& s : stare.rekordy) {
        const qsizetype konto = s[9].tekst().size();
        if (konto < 26 || konto > 32) continue;
        WYMAGAJ(nowy < po.rekordy.size());
        const Rekord& r = po.rekordy[nowy++];
        WYMAGAJ(Pole(r, PoleK::NrKol) == QString::number(nowy));
        for (int i = 1; i < ElementowKontrahenta; ++i) {
            const QString stary = ZeStarego[i] == 0 ? QString() : s[ZeStarego[i] - 1].tekst();
            // Compared as the code page holds them: a byte it leaves undefined is no character to keep.
            WYMAGAJ(Koduj1250(r[i].tekst()) == Koduj1250(JakZapisany(stary)));
            // A bare old item never brings its quotes: it becomes a quoted text.
            if (stary.contains(QLatin1Char('"'))) WYMAGAJ(r[i].rodzaj() == RodzajElementu::Tekst);
        }
    }
    WYMAGAJ(nowy == po.rekordy.size());
    WYMAGAJ(wynik.pominiete.size() == stare.rekordy.size() - nowy);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar < 4) return 0;
    const QByteArray plik = Bajty(dane + 4, rozmiar - 4);
    const QString sciezka = ZapiszRoboczy(QStringLiteral("kontrah.dta"), plik);
    const int wybor = dane[1] | dane[2] << 8;
    switch (dane[0] % 4) {
    case 0:
        Dopisanie(sciezka, plik, wybor);
        break;
    case 1:
        Zmiana(sciezka, plik, wybor, dane[3]);
        break;
    case 2:
        Konwersja(sciezka, plik);
        break;
    default:
        Przepisanie(sciezka, plik, wybor, dane[3]);
        break;
    }
    return 0;
}
