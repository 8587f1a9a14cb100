#include "shared/DokonczenieOperacji.h"

#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/DziennikOperacji.h"
#include "shared/OperacjaNaPlikach.h"
#include "shared/PlikDanych.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/Sciezki.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace {
const QString Tytul = QStringLiteral("Przerwana operacja");
// A journal of the program's earlier layout, under the name its take-backs had.
const QString NazwaStaregoCofania = QStringLiteral("Tramel.cofanie");

QString plik(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}

QString lista(const QStringList& pozycje) {
    QString t;
    for (const QString& p : pozycje)
        t += QStringLiteral("\n- ") + plik(p);
    return t;
}

QString powod(const BladPliku& b) {
    return OpisBleduPliku(b).value_or(QStringLiteral("plik %1 - błąd nr %2").arg(plik(b.sciezka())).arg(b.numer()));
}

bool jestPlik(const QString& sciezka) {
    const QFileInfo info(sciezka);
    return info.isFile() || info.isSymLink();
}

// ---- The folders a journal may touch ----

QString pelna(const QString& sciezka) {
    return QDir::cleanPath(QFileInfo(sciezka.isEmpty() ? QDir::currentPath() : sciezka).absoluteFilePath());
}

bool tenSamFolder(const QString& a, const QString& b) {
    if (pelna(a) == pelna(b)) return true;
    const QString ka = QFileInfo(pelna(a)).canonicalFilePath();
    return !ka.isEmpty() && ka == QFileInfo(pelna(b)).canonicalFilePath();
}

// `sciezka` below `folder`, and when `podfolder` is given, below its subfolder of that name in any letter
// case (Kolmar's folders may come from a Windows share).
bool lezyPod(const QString& sciezka, const QString& folder, const QString& podfolder = {}) {
    const QString s = pelna(sciezka), f = pelna(folder);
    if (!s.startsWith(f + QLatin1Char('/')) || f == QLatin1String("/")) return false;
    if (podfolder.isEmpty()) return true;
    const QString reszta = s.mid(f.size() + 1);
    const qsizetype ukosnik = reszta.indexOf(QLatin1Char('/'));
    return ukosnik > 0 && reszta.left(ukosnik).compare(podfolder, Qt::CaseInsensitive) == 0;
}

// The Kolmar folder the journal names counts only while an own company of this data folder still names
// it for the company's folder the journal names: nothing a window set in the session that crashed.
bool kolmarFirmy(const DziennikOperacji& d, const QString& folderDanych) {
    if (d.folderKolmar.trimmed().isEmpty() || !PoprawnySkrotFirmy(d.folderFirmyKolmar)) return false;
    const OdczytFirm firmy = CzytajFirmy(Sciezka(folderDanych, NazwaPlikuMojejFirmy));
    return std::any_of(firmy.firmy.begin(), firmy.firmy.end(), [&](const RekordMojejFirmy& f) {
        return !f[FirmaSciezkaKolmar].trimmed().isEmpty() && tenSamFolder(f[FirmaSciezkaKolmar], d.folderKolmar) &&
               f[FirmaSkrot].toUpper() == d.folderFirmyKolmar;
    });
}

// The first file of the journal that lies outside the folders it may touch; empty when none does. The
// commit and its temporary lie in the data folder; only a replaced file may lie in Kolmar's.
QString plikPozaFolderami(const DziennikOperacji& d, const QString& folderDanych) {
    const bool tenFolder = tenSamFolder(d.folderDanych, folderDanych);
    const bool kolmar = kolmarFirmy(d, folderDanych);
    const auto wDanych = [&](const QString& s) { return tenFolder && lezyPod(s, folderDanych); };
    for (qsizetype i = 0; i < d.zmiany.size(); ++i) {
        const ZmianaPliku& z = d.zmiany[i];
        const bool zatwierdzenie = i + 1 == d.zmiany.size();
        if (zatwierdzenie) {
            if (!wDanych(z.sciezka)) return z.sciezka;
            if (!wDanych(z.tymczasowa)) return z.tymczasowa;
            continue;
        }
        const bool wKolmarze = kolmar && z.rodzaj == RodzajZmiany::Zastapienie &&
                               lezyPod(z.sciezka, d.folderKolmar, d.folderFirmyKolmar);
        if (!wDanych(z.sciezka) && !wKolmarze) return z.sciezka;
    }
    return {};
}

// While recovery runs, Kolmar's folder of the journal is one the program may write in.
class FolderyRecovery {
  public:
    explicit FolderyRecovery(const QString& kolmar) {
        if (kolmar.isEmpty()) return;
        auto poprzednie = std::make_shared<FolderyZapisu>();
        *poprzednie = UstawFolderyZapisu([poprzednie, kolmar] {
            QStringList f = *poprzednie ? (*poprzednie)() : QStringList{};
            f.append(kolmar);
            return f;
        });
        poprzednie_ = poprzednie;
    }
    ~FolderyRecovery() {
        if (poprzednie_) UstawFolderyZapisu(*poprzednie_);
    }
    FolderyRecovery(const FolderyRecovery&) = delete;
    FolderyRecovery& operator=(const FolderyRecovery&) = delete;

  private:
    std::shared_ptr<FolderyZapisu> poprzednie_;
};

// What a journal the program cannot act on may have left: the user checks it by hand.
QString coSprawdzic(bool faktury) {
    return QStringLiteral("Sprawdź pliki ostatnio przekazane do banku (folder DoECorponet), plik historii, "
                          "ostatnie paczki i tabelę numeracji") +
           (faktury ? QStringLiteral(", a także faktury Kolmaru, które operacja mogła oznaczyć jako zapłacone")
                    : QStringLiteral(", a jeśli operacja płaciła faktury Kolmaru, także te faktury")) +
           QStringLiteral(". Pliki tymczasowe, które mogła zostawić (z końcówką .tmp w folderze danych, PaczkaT... "
                          "w folderze Paczki), usuń, gdy wszystko sprawdzisz.");
}

// A journal that is not the program's, or names what it may not touch, is set aside under a name of its
// own, never over an earlier one, with nothing changed.
WynikDokonczenia odlozony(const QString& sciezka, const QString& dlaczego) {
    QString gdzie;
    for (int n = 1; n < 1000 && gdzie.isEmpty(); ++n) {
        const QString cel = Sciezka(QFileInfo(sciezka).path(), NazwaPlikuDziennika + QStringLiteral(".uszkodzony") +
                                                                   (n == 1 ? QString() : QStringLiteral(".%1").arg(n)));
        try {
            PrzeniesBezZastepowania(sciezka, cel);
            gdzie = cel;
        } catch (const BladPliku& b) {
            if (b.numer() != NrBledu::PlikJuzIstnieje) break;
        }
    }
    QString tresc = dlaczego + QStringLiteral("\nProgram niczego według niego nie zmienił.");
    if (gdzie.isEmpty())
        tresc += QStringLiteral("\nNie udało się go też odłożyć: zostaje, a do tego czasu program nie wykona "
                                "żadnej operacji, która zmienia kilka plików naraz.");
    else
        tresc += QStringLiteral("\nDziennik przeniesiono do %1.").arg(plik(gdzie));
    return {gdzie.isEmpty() ? StanDokonczenia::Pozostala : StanDokonczenia::Brak,
            Komunikat{tresc, Ikona::Krytyczna, Przyciski::OK, Tytul}};
}

QString naglowek(const DziennikOperacji& d) {
    return QStringLiteral("Operacja \"%1\" została przerwana (zamknięcie programu, awaria lub brak zasilania).")
        .arg(d.nazwa);
}

WynikDokonczenia pozostala(const QString& tresc) {
    return {StanDokonczenia::Pozostala, Komunikat{tresc, Ikona::Krytyczna, Przyciski::OK, Tytul}};
}

// The commit was made: the operation is done, all that is left is its journal.
WynikDokonczenia dokoncz(const DziennikOperacji& d) {
    QStringList zmienione;
    for (qsizetype i = 0; i + 1 < d.zmiany.size(); ++i) {
        StanZmiany s = StanZmiany::Inny;
        try {
            s = OcenZmiane(d.zmiany[i]);
        } catch (const BladPliku&) {
        }
        if (s != StanZmiany::Zrobiony && s != StanZmiany::Dalej) zmienione << d.zmiany[i].sciezka;
    }
    try {
        UsunDziennik(d.folderDanych);
    } catch (const BladPliku& b) {
        return pozostala(naglowek(d) +
                         QStringLiteral("\nZostała wykonana do końca przed przerwaniem, ale program nie może teraz "
                                        "usunąć jej dziennika, więc niczego nie zmienił:\n%1\nUsunie go przy "
                                        "pierwszym uruchomieniu, przy którym będzie mógł zapisywać w folderze "
                                        "danych.")
                             .arg(powod(b)));
    }
    for (const ZmianaPliku& z : d.zmiany)
        UsunPozostalosciZapisu(z.sciezka);
    QString tresc = naglowek(d) + QStringLiteral("\nJej ostatni krok został wykonany przed przerwaniem. Program "
                                                 "ją dokończył: pliki są takie, jak po niej.");
    if (!zmienione.isEmpty())
        tresc += QStringLiteral("\nTe pliki ktoś zmienił już po niej - sprawdź je:") + lista(zmienione);
    return {StanDokonczenia::Dokonczona,
            Komunikat{tresc, zmienione.isEmpty() ? Ikona::Informacja : Ikona::Wykrzyknik, Przyciski::OK,
                      Tytul}};
}

WynikDokonczenia cofnij(const DziennikOperacji& d) {
    const WynikCofniecia c = CofnijZmiany(d);
    if (!c.cale()) return pozostala(naglowek(d) + QLatin1Char('\n') + OpisPozostawionej(c, d.folderDanych));
    return {StanDokonczenia::Cofnieta,
            Komunikat{naglowek(d) + QStringLiteral("\nNie doszła do swojego ostatniego kroku, więc program ją "
                                                   "cofnął: pliki są takie, jak przed nią. Wykonaj ją ponownie."),
                      Ikona::Krytyczna, Przyciski::OK, Tytul}};
}
} // namespace

WynikDokonczenia DokonczPrzerwanaOperacje(const QString& folderDanych) {
    const QString sciezka = SciezkaDziennika(folderDanych);
    UsunPozostalosciZapisu(sciezka);
    const QString stare = Sciezka(folderDanych, NazwaStaregoCofania);
    if (!jestPlik(sciezka) && jestPlik(stare)) {
        return odlozony(stare, QStringLiteral("Dziennik przerwanej operacji %1 pochodzi z wcześniejszej wersji "
                                              "programu, której ta wersja nie odczytuje. ")
                                   .arg(plik(stare)) +
                                   coSprawdzic(true));
    }
    if (!jestPlik(sciezka)) return {};
    if (QFileInfo(sciezka).isSymLink()) {
        return odlozony(sciezka, QStringLiteral("Plik dziennika przerwanej operacji %1 jest dowiązaniem "
                                                "symbolicznym, więc nie jest plikiem programu. ")
                                         .arg(plik(sciezka)) +
                                     coSprawdzic(true));
    }
    std::optional<DziennikOperacji> d;
    try {
        d = RozbierzDziennik(CzytajPlik(sciezka));
    } catch (const BladPliku& b) {
        return pozostala(QStringLiteral("Nie można odczytać dziennika przerwanej operacji %1, więc program "
                                        "niczego nie zmienił:\n%2\nDokończy ją albo cofnie, gdy dziennik da się "
                                        "odczytać.")
                             .arg(plik(sciezka), powod(b)));
    }
    if (!d) {
        return odlozony(sciezka, QStringLiteral("Dziennik przerwanej operacji %1 jest uszkodzony (jego treść nie "
                                                "zgadza się z zapisaną w nim sumą kontrolną), więc program nie "
                                                "wie, co tamta operacja zmieniła. ")
                                         .arg(plik(sciezka)) +
                                     coSprawdzic(true));
    }
    // Its changes name files by their paths: one outside the folders the operation may touch is no change of
    // this program's, and nothing of such a journal is done.
    if (const QString poza = plikPozaFolderami(*d, folderDanych); !poza.isEmpty()) {
        return odlozony(sciezka,
                        QStringLiteral("Dziennik przerwanej operacji \"%1\" (%2) wskazuje plik %3 poza folderem "
                                       "danych i folderem Kolmar własnej firmy. ")
                                .arg(d->nazwa, plik(sciezka), plik(poza)) +
                            coSprawdzic(!d->folderKolmar.trimmed().isEmpty()));
    }
    const FolderyRecovery foldery(d->folderKolmar.trimmed().isEmpty() ? QString() : d->folderKolmar);
    const std::optional<bool> zatwierdzona = ZatwierdzenieNastapilo(*d);
    if (!zatwierdzona) {
        return pozostala(naglowek(*d) +
                         QStringLiteral("\nProgram nie zmienił żadnego pliku: plik tymczasowy %1, który tylko on "
                                        "zapisuje, ma inną treść, niż zapisał - nie wiadomo, czy operacja doszła "
                                        "do końca. Sprawdź go, a potem usuń go razem z dziennikiem %2.")
                             .arg(plik(d->zmiany.last().tymczasowa), plik(sciezka)));
    }
    return *zatwierdzona ? dokoncz(*d) : cofnij(*d);
}

namespace {
// The operation a journal shows, for a start that cannot act on it now; empty when it cannot be read.
QString przerwana(const QString& folderDanych) {
    try {
        if (const std::optional<DziennikOperacji> d = RozbierzDziennik(CzytajPlik(SciezkaDziennika(folderDanych))))
            return naglowek(*d);
    } catch (const BladPliku&) {
    }
    return QStringLiteral("Operacja na kilku plikach została przerwana (zamknięcie programu, awaria lub brak "
                          "zasilania).");
}

bool jestDziennik(const QString& folderDanych) {
    return jestPlik(SciezkaDziennika(folderDanych)) || jestPlik(Sciezka(folderDanych, NazwaStaregoCofania));
}

// The lock cannot be had: another copy holds the folder, or the folder cannot be written now. Nothing is
// changed; an interrupted operation waits for a start that can write in this folder.
Komunikat odmowaBlokady(const BlokadaOperacji& blokada, const QString& folderDanych) {
    if (blokada.stan() == BlokadaOperacji::Stan::Zajeta || !jestDziennik(folderDanych)) return blokada.komunikat();
    return {przerwana(folderDanych) + QLatin1Char('\n') + blokada.przyczyna() +
                QStringLiteral("\nProgram nie zmienił teraz żadnego pliku. Dokończy albo cofnie tę operację przy "
                               "pierwszym uruchomieniu, przy którym będzie mógł zapisywać w folderze danych %1.")
                    .arg(QDir::toNativeSeparators(QFileInfo(SciezkaDziennika(folderDanych)).absolutePath())),
            Ikona::Krytyczna, Przyciski::OK, Tytul};
}
} // namespace

bool DokonczPrzedOperacja(const QString& folderDanych) {
    BlokadaOperacji blokada(folderDanych);
    if (!blokada.zajmij()) {
        if (!jestDziennik(folderDanych)) return true;
        MsgBox(odmowaBlokady(blokada, folderDanych));
        return false;
    }
    const WynikDokonczenia w = DokonczPrzerwanaOperacje(folderDanych);
    if (w.komunikat) MsgBox(*w.komunikat);
    return w.stan != StanDokonczenia::Pozostala;
}

std::optional<BlokadaOperacji> ZacznijOperacje(const QString& folderDanych) {
    BlokadaOperacji blokada(folderDanych);
    if (!blokada.zajmij()) {
        MsgBox(odmowaBlokady(blokada, folderDanych));
        return std::nullopt;
    }
    const WynikDokonczenia w = DokonczPrzerwanaOperacje(folderDanych);
    if (w.komunikat) MsgBox(*w.komunikat);
    if (w.stan == StanDokonczenia::Pozostala) return std::nullopt;
    return blokada;
}
