#include "invoices/PrzeniesienieDoECorponet.h"

#include "kolmar/OznaczenieFaktury.h"
#include "kolmar/ZnacznikPlatnosci.h"
#include "shared/BladPliku.h"
#include "shared/Kwota.h"
#include "shared/NowyPlik.h"
#include "shared/PlikDanych.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/OperacjaNaPlikach.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/PlikHistorii.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Steps of the operation, named in its failure messages.
constexpr int KrokFolderu = 5;
constexpr int KrokPlikuBanku = 6;
constexpr int KrokHistorii = 7;

constexpr int NazwaPlikuFaktury = 15; // the last characters of header item 13
// The amount of a print entry fills its column, as the bank line's amount field does; the marker has
// already refused an amount wider than that.
constexpr int DlugoscKwotyWpisu = 10;

const QString TytulNumeracji = QStringLiteral("Sprawdź numeracje paczek");
const QString TytulOdmowy = QStringLiteral("Przelewy nie zostały przeniesione");

Komunikat krytyczny(const QString& tresc, const QString& tytul = {}) {
    return {tresc, Ikona::Krytyczna, Przyciski::OK, tytul};
}

Komunikat juzIstnieje(const QString& sciezka) {
    return krytyczny(QStringLiteral(" Ten numer paczki ") + QDir::toNativeSeparators(sciezka) +
                         QStringLiteral(" już istnieje w systemie "),
                     TytulNumeracji);
}

Komunikat brakFirmy() {
    return {QStringLiteral(" Wybierz firme w Moja firma !")};
}

// The refusal, when the transfers cannot go as they are.
std::optional<Komunikat> sprawdz(const DanePrzeniesieniaDoECorponet& d, QList<QString>& znaczniki) {
    if (d.przelewy.isEmpty())
        return krytyczny(QStringLiteral("Paczka nie zawiera przelewów"),
                         QStringLiteral("Zastanów się co chcesz zrobić !!"));
    if (!PoprawnySkrotFirmy(d.skrotFirmy)) return brakFirmy();
    if (!d.kolmar) return KomunikatBrakuDostepuDoKolmar();
    const PrzelewZFaktury& ostatni = d.przelewy.last();
    for (const PrzelewZFaktury& p : d.przelewy) {
        if (p.numerPaczki != ostatni.numerPaczki)
            return krytyczny(QStringLiteral("Wybrane przelewy mają różne numery paczki - usuń je i wybierz "
                                            "faktury jeszcze raz."),
                             TytulNumeracji);
    }
    const std::optional<QString> paczka =
        SciezkaPlikuPaczki(d.folderDanych, ostatni.data.year(), ostatni.data.month(), ostatni.numerPaczki);
    if (!paczka) return krytyczny(KomunikatWyczerpanejNumeracji(), TytulNumeracji);
    const std::optional<QString> bank =
        SciezkaPlikuDoECorponet(d.folderDanych, d.skrotFirmy, ostatni.data, ostatni.numerPaczki);
    if (!bank) return brakFirmy();
    if (QFileInfo::exists(*bank)) return juzIstnieje(*bank);
    // The package of that number is someone else's: its transfers are not these.
    if (QFileInfo::exists(*paczka))
        return krytyczny(QStringLiteral("Paczka %1 już istnieje - zapisz wybrane przelewy przyciskiem "
                                        "\"Zapisz Paczkę\" albo popraw numerację paczek.")
                             .arg(QDir::toNativeSeparators(*paczka)),
                         TytulNumeracji);
    QList<TekstyRekorduPaczki> teksty;
    for (const PrzelewZFaktury& p : d.przelewy)
        teksty.append(p.teksty);
    if (const std::optional<BladEksportu> b = SprawdzPaczkeDoEksportu(teksty, d.nadawca))
        return krytyczny(b->komunikat);
    for (qsizetype i = 0; i < d.przelewy.size(); ++i) {
        const PrzelewZFaktury& p = d.przelewy[i];
        const std::optional<QString> z = ZlozZnacznikPlatnosci(p.numerPaczki, p.grosze, p.data);
        if (!z)
            return krytyczny(
                QStringLiteral("Przelew nr %1 (%2): kwota %3 nie mieści się w znaczniku płatności "
                               "faktury.")
                    .arg(i + 1)
                    .arg(p.teksty[PaczkaNazwa1].trimmed(), p.teksty[PaczkaSplacono]));
        znaczniki.append(*z);
    }
    return std::nullopt;
}

QString opisBledu(const BladPliku& b) {
    return OpisNieoznaczonejFaktury(b, QStringLiteral("brak pliku"));
}

// The invoice a transfer pays, found before anything is written: its path, or what is wrong with it.
struct Faktura {
    QString sciezka;
    QString blad;
};
Faktura znajdz(const KolmarFirmy& kolmar, const QString& nazwa) {
    const std::optional<QString> sciezka = kolmar.faktura(nazwa);
    if (!sciezka) return {{}, QStringLiteral("nieprawidłowa nazwa pliku")};
    // The file the transfer was chosen from, and no other: a header naming another file is not marked.
    const PlikFakturyZakupu plik = CzytajFaktureZakupu(*sciezka);
    if (plik.blad != 0) return {{}, opisBledu(BladFaktury(plik))};
    const QString klucz = plik.naglowek->tekst(NaglowekKlucz).right(NazwaPlikuFaktury);
    if (klucz.compare(nazwa, Qt::CaseInsensitive) != 0)
        return {{}, QStringLiteral("nagłówek wskazuje inny plik (%1)").arg(klucz)};
    return {*sciezka, {}};
}

// Money leaves only for invoices that will be marked: each is found, checked to be the one chosen, to read
// whole, to lie in the company's Kolmar folder and to take a write, before anything is written. An invoice
// chosen in several rows (part of it, then the rest) is marked once, with the marker of the last row. The
// changes that mark them; the refusal naming every one that cannot be marked.
std::optional<Komunikat> fakturyDoOznaczenia(const DanePrzeniesieniaDoECorponet& d,
                                             const QList<QString>& znaczniki, QList<ZmianaOperacji>& zmiany) {
    QStringList zle, sciezki;
    for (const PrzelewZFaktury& p : d.przelewy) {
        const Faktura f = znajdz(*d.kolmar, p.plik);
        if (!f.blad.isEmpty()) zle.append(p.plik + QStringLiteral(" - ") + f.blad);
        sciezki.append(f.sciezka);
    }
    if (zle.isEmpty()) {
        for (const FakturaWierszy& f : FakturyWierszy(sciezki, znaczniki)) {
            try {
                zmiany.append(ZmianaOznaczeniaFaktury(f.sciezka, f.znacznik));
            } catch (const BladPliku& b) {
                zle.append(d.przelewy[f.wiersze.first()].plik + QStringLiteral(" - ") + opisBledu(b));
            }
        }
    }
    if (zle.isEmpty()) return std::nullopt;
    return krytyczny(QStringLiteral("Przelewy nie zostały przeniesione: tych faktur nie można oznaczyć jako "
                                    "zapłaconych:\n%1\nPopraw je w Kolmarze albo usuń ich przelewy z listy, "
                                    "potem przenieś paczkę ponownie.")
                         .arg(zle.join(QLatin1Char('\n'))));
}
} // namespace

Komunikat PytanieOPrzeniesienie() {
    return {QStringLiteral("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?"),
            Ikona::Informacja, Przyciski::OKAnuluj,
            QStringLiteral(" Faktury oznaczone zostaną jako zapłacone !")};
}

std::optional<QString> SciezkaPlikuDoECorponet(const QString& folderDanych, const QString& skrotFirmy,
                                               const QDate& data, int numerPaczki) {
    if (!PoprawnySkrotFirmy(skrotFirmy)) return std::nullopt;
    return Sciezka(FolderDoECorponet(folderDanych), skrotFirmy + data.toString(QStringLiteral("yyyyMM")) +
                                                        QLatin1Char('_') + NumerPaczkiNN(numerPaczki) +
                                                        QStringLiteral(".dta"));
}

WynikPrzeniesieniaDoECorponet PrzeniesDoECorponet(const DanePrzeniesieniaDoECorponet& d) {
    WynikPrzeniesieniaDoECorponet w;
    // A move a crash interrupted is finished first: its bank file may hold this very number.
    const std::optional<BlokadaOperacji> blokada = ZacznijOperacje(d.folderDanych);
    if (!blokada) return w;
    QList<QString> znaczniki;
    if (const std::optional<Komunikat> odmowa = sprawdz(d, znaczniki)) {
        w.komunikaty.append(*odmowa);
        return w;
    }
    const PrzelewZFaktury& ostatni = d.przelewy.last();
    const QString bank =
        *SciezkaPlikuDoECorponet(d.folderDanych, d.skrotFirmy, ostatni.data, ostatni.numerPaczki);
    const QString historia = *SciezkaPlikuHistorii(d.folderDanych, d.skrotFirmy);

    QByteArray linie;
    QList<WpisWydruku> wpisyWydruku;
    for (const PrzelewZFaktury& p : d.przelewy) {
        linie += LiniaEksportu(p.teksty, RodzajPrzelewu::Przelew, d.nadawca, p.data, NumerBankuNadawcy::Zero);
        wpisyWydruku.append({d.dzis, p.teksty[PaczkaSkrot], p.teksty[PaczkaKonto],
                      GroszeNaTekst(p.grosze).leftJustified(DlugoscKwotyWpisu), p.teksty[PaczkaTytulem]});
    }

    QList<ZmianaOperacji> faktury;
    if (const std::optional<Komunikat> odmowa = fakturyDoOznaczenia(d, znaczniki, faktury)) {
        w.komunikaty.append(*odmowa);
        return w;
    }

    // Every change planned before the first is made: the history's whole walk refuses a history that cannot
    // take the entries. The bank file appears last, once the history and the invoices are written.
    PlanOperacji plan;
    plan.nazwa = QStringLiteral("przeniesienie płatności do ECorponet (%1)").arg(QFileInfo(bank).fileName());
    plan.folderDanych = d.folderDanych;
    plan.folderKolmar = d.kolmar->sciezkaDanych();
    plan.folderFirmyKolmar = d.kolmar->folderFirmy();
    int krok = KrokFolderu;
    try {
        UtworzFolderDoECorponet(d.folderDanych);
        SprawdzFolderDoECorponet(d.folderDanych);
        krok = KrokHistorii;
        plan.zmiany.append(
            ZmianaDopisania(historia, PlanDopisaniaHistorii(historia, ZlozWpisyWydruku(wpisyWydruku))));
    } catch (const BladPliku& b) {
        const std::optional<QString> uszkodzona =
            krok == KrokHistorii ? OdmowaUszkodzonejHistorii(b) : std::nullopt;
        w.komunikaty.append(uszkodzona ? krytyczny(*uszkodzona, TytulOdmowy)
                                       : Komunikat{TrescBledu(b, krok)});
        return w;
    }
    plan.zmiany.append(faktury);
    plan.zmiany.append(ZatwierdzenieNowegoPliku(bank, linie, SciezkaTymczasowaPlikuBanku(bank)));

    const WynikOperacji wynik = WykonajOperacje(plan);
    if (wynik.stan != WynikOperacji::Stan::Wykonana) {
        const int ostatnia = int(plan.zmiany.size() - 1);
        Komunikat k;
        if (wynik.blad->numer() == NrBledu::PlikJuzIstnieje && wynik.zmiana == ostatnia) {
            k = juzIstnieje(bank);
        } else if (wynik.zmiana > 0 && wynik.zmiana < ostatnia) {
            k = krytyczny(QStringLiteral("Nie udało się oznaczyć jako zapłaconej faktury %1 - %2.")
                              .arg(QDir::toNativeSeparators(wynik.blad->sciezka()), opisBledu(*wynik.blad)),
                          TytulOdmowy);
        } else {
            k = Komunikat{TrescBledu(*wynik.blad, wynik.zmiana == 0 ? KrokHistorii : KrokPlikuBanku)};
        }
        DopiszDoOdmowy(k, wynik, QStringLiteral("Przelewów nie przeniesiono: nic nie trafiło do banku."));
        w.komunikaty.append(k);
        return w;
    }
    w.wyslano = true;
    w.komunikaty.append({QStringLiteral("Paczka została uzupełniona"), Ikona::Wykrzyknik, Przyciski::OK,
                         QStringLiteral("Dopisanie paczki do ECorponet na dzien ")});
    return w;
}
