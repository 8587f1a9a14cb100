// The operations over several files stopped by SIGKILL at every write point of the file layer, then the
// program's start-up recovery over the folder: every folder must end as after the operation or exactly as
// before it, never between, with one message to the user when there was something to finish.

#include "history/ArchiwumRoku.h"
#include "invoices/PrzeniesienieDoECorponet.h"
#include "invoices/WyborPlatnosci.h"
#include "invoices/ZapisPaczkiPlatnosci.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/DziennikOperacji.h"
#include "shared/PlikDanych.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/DokonczenieOperacji.h"
#include "transfers/EksportPaczki.h"
#include "transfers/SciezkaPlikuPaczki.h"
#include "transfers/ZapisyEksportu.h"
#include "transfers/ZapisyPaczek.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Drzewo = std::map<QString, QByteArray>;

Drzewo czytajDrzewo(const QString& folder) {
    Drzewo d;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        d[QDir(folder).relativeFilePath(sciezka)] = BajtyPliku(sciezka);
    }
    return d;
}

std::string opisRoznic(const Drzewo& a, const Drzewo& b) {
    std::string opis;
    for (const auto& [nazwa, bajty] : a) {
        const auto it = b.find(nazwa);
        if (it == b.end())
            opis += " missing " + nazwa.toStdString() + ";";
        else if (it->second != bajty)
            opis += " differs " + nazwa.toStdString() + ";";
    }
    for (const auto& [nazwa, bajty] : b)
        if (!a.count(nazwa)) opis += " extra " + nazwa.toStdString() + ";";
    return opis;
}

// The user of the operation answers OK to every box; recovery's boxes are kept to be counted.
class Okna : public OknaDialogowe {
  public:
    Okna() : poprzednie_(UstawOknaDialogowe(this)) {}
    ~Okna() override { UstawOknaDialogowe(poprzednie_); }
    Okna(const Okna&) = delete;
    Okna& operator=(const Okna&) = delete;
    Odpowiedz pokaz(const Komunikat& k) override {
        pokazane.append(k.tresc);
        return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::OK;
    }
    std::optional<QString> zapytaj(const Zapytanie& z) override { return z.domyslne; }
    QStringList pokazane;

  private:
    OknaDialogowe* poprzednie_;
};

// Each write point of the file layer counted; at the one named the process dies as in a power cut.
class Licznik {
  public:
    explicit Licznik(int zabij = 0) : zabij_(zabij) {
        poprzednia_ = UstawAwarieDysku([this](KrokZapisu) {
            if (++krokow_ == zabij_) ::kill(::getpid(), SIGKILL);
            return false;
        });
    }
    ~Licznik() { UstawAwarieDysku(poprzednia_); }
    Licznik(const Licznik&) = delete;
    Licznik& operator=(const Licznik&) = delete;
    int krokow() const { return krokow_; }

  private:
    int zabij_;
    int krokow_ = 0;
    AwariaDysku poprzednia_;
};

// One operation over a folder of its own: `przygotuj` fills the folder and returns the run, made ready
// before the process forks so that the child only writes.
struct Operacja {
    const char* nazwa;
    const char* test;
    std::function<std::function<void()>(const QString& folder)> przygotuj;
};

QString dane(const QString& folder) {
    return QDir(folder).filePath("dane");
}
QString kolmar(const QString& folder) {
    return QDir(folder).filePath("kolmar");
}

void skopiuj(const QString& fixture, const QString& cel) {
    QDir().mkpath(QFileInfo(cel).path());
    ZapiszPlik(cel, BajtyPliku(Fixture(fixture)));
}

// Package 03 of July 2024 with a supplier's invoice, exported as EksportPaczkiTest does.
std::function<void()> eksport(const QString& folder) {
    const QString paczka = *SciezkaPlikuPaczki(dane(folder), 2024, 7, 3);
    skopiuj("transfers/eksport_paczka.dta", paczka);
    skopiuj("kolmar/Fz240700012.dat", QDir(kolmar(folder)).filePath("FIRMA/FAKTURY/Fz240700012.dat"));
    skopiuj("transfers/historia_wydruki.dat", QDir(dane(folder)).filePath("FIRMA.dat"));
    auto widok = std::make_shared<WidokPaczki>(CzytajWidokPaczki(paczka, {2024, 7, 3}, false));
    return [folder, widok] {
        DaneEksportu d;
        d.folderDanych = dane(folder);
        d.skrotFirmy = "FIRMA";
        d.nadawca = {"98 7654 3210 9876 5432 1098 7654", "FIRMA|Sp. j.|00-950 Warszawa Polna 1"};
        d.sciezkaKolmarDane = kolmar(folder);
        d.folderFirmyKolmar = "FIRMA";
        d.dzis = QDate(2024, 7, 15);
        d.nrPaczki = 3;
        d.paczka = &*widok->paczka;
        for (const QStringList& wiersz : widok->wiersze)
            d.przelewy.append(TekstyZWierszaSiatki(wiersz));
        EksportPaczki(BiezaceZapisyPaczek(), BiezaceZapisyEksportu()).eksportuj(d);
    };
}

// Invoice 1 in full and part of invoice 5 moved straight to the bank, as PrzeniesienieDoECorponetTest does.
std::function<void()> przeniesienie(const QString& folder) {
    const QDate dzis(2024, 7, 16);
    for (const char* nazwa : {"Fz240600001.dat", "Fz240700001.dat", "Fz240700002.dat", "Fz240700004.dat",
                              "Fz240700005.dat", "Fz240700006.dat"})
        skopiuj(QStringLiteral("invoices/") + nazwa, QDir(kolmar(folder)).filePath("FIRMA/Faktury/") + nazwa);
    skopiuj("invoices/NumZ24.dat", QDir(kolmar(folder)).filePath("FIRMA/Parametry/NumZ24.dat"));
    skopiuj("transfers/historia_wydruki.dat", QDir(dane(folder)).filePath("FIRMA.dat"));
    const std::optional<KolmarFirmy> firma = KolmarFirmy::Utworz(kolmar(folder), "FIRMA");
    WyborPlatnosci wybor;
    wybor.ustawListe(CzytajListeFaktur(*firma, {RodzajListy::Otwarcie, 2024, 7, dzis, {}}));
    for (const auto& [wiersz, kwota] : {std::pair{0, "203,75"}, std::pair{4, "100"}}) {
        const WyborPlatnosci::Oferta o = wybor.przygotuj(wiersz, firma, dane(folder), dzis);
        EXPECT_FALSE(o.odmowa);
        wybor.przyjmij(wiersz, QString(kwota), o, dzis);
    }
    EXPECT_EQ(wybor.przelewy().size(), 2);
    const DanePrzeniesieniaDoECorponet d{
        dane(folder), "FIRMA", {"11112222333344445555666677", "Nazwa FIRMA|Druga|32-400 Myslenice Dluga 5"},
        firma,        dzis,    wybor.przelewy()};
    return [d] { PrzeniesDoECorponet(d); };
}

// The same two transfers saved as today's new package: the package file, then the numbering table's line.
std::function<void()> zapisPaczki(const QString& folder) {
    przeniesienie(folder); // the payments move's folder
    const QDate dzis(2024, 7, 16);
    const std::optional<KolmarFirmy> firma = KolmarFirmy::Utworz(kolmar(folder), "FIRMA");
    WyborPlatnosci wybor;
    wybor.ustawListe(CzytajListeFaktur(*firma, {RodzajListy::Otwarcie, 2024, 7, dzis, {}}));
    const WyborPlatnosci::Oferta o = wybor.przygotuj(0, firma, dane(folder), dzis);
    wybor.przyjmij(0, QStringLiteral("203,75"), o, dzis);
    QList<TekstyRekorduPaczki> przelewy;
    for (const PrzelewZFaktury& p : wybor.przelewy())
        przelewy.append(p.teksty);
    const ZapisPaczkiPlatnosci zapis(dane(folder), dzis);
    const ZapisPaczkiPlatnosci::Przygotowanie p = zapis.przygotuj(przelewy.size());
    EXPECT_FALSE(p.odmowa);
    return [zapis, p, przelewy] { zapis.zapisz(p, przelewy); };
}

// The print entries of 2020 moved into an archive that holds an earlier run's.
std::function<void()> archiwum(const QString& folder) {
    skopiuj("history/historia_mieszana.dat", QDir(dane(folder)).filePath("AB.dat"));
    skopiuj("history/archiwum_2020.arh", QDir(dane(folder)).filePath("AB2020.arh"));
    return [folder] {
        ArchiwizujRok(QDir(dane(folder)).filePath("AB.dat"), QDir(dane(folder)).filePath("AB2020.arh"),
                      "2020");
    };
}

const Operacja Operacje[] = {
    {"export", "Eksport", eksport},
    {"payments move", "Przeniesienie", przeniesienie},
    {"year archive", "Archiwum", archiwum},
    {"package save from the payments window", "ZapisPaczki", zapisPaczki},
};

class AwarieOperacji : public ::testing::TestWithParam<Operacja> {};

TEST_P(AwarieOperacji, EveryKillPointEndsDoneOrAsBeforeWithOneMessage) {
    Okna okna;
    const Operacja& op = GetParam();
    // The folder as the operation finds it, and as it leaves it.
    QTemporaryDir wzor;
    const std::function<void()> uruchom = op.przygotuj(wzor.path());
    const Drzewo przed = czytajDrzewo(wzor.path());
    int punktow = 0;
    {
        Licznik licznik;
        uruchom();
        punktow = licznik.krokow();
    }
    const Drzewo gotowe = czytajDrzewo(wzor.path());
    ASSERT_NE(gotowe, przed);
    ASSERT_GT(punktow, 5);

    int dokonczonych = 0, nietknietych = 0;
    for (int zabij = 1; zabij <= punktow; ++zabij) {
        SCOPED_TRACE(std::string(op.nazwa) + ", killed at write point " + std::to_string(zabij));
        QTemporaryDir folder;
        const std::function<void()> przerwana = op.przygotuj(folder.path());
        ASSERT_EQ(czytajDrzewo(folder.path()), przed);
        const pid_t dziecko = ::fork();
        ASSERT_GE(dziecko, 0);
        if (dziecko == 0) {
            Licznik licznik(zabij);
            przerwana();
            ::_exit(0);
        }
        int stan = 0;
        ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
        ASSERT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL);

        // The program starts over the folder, with its data and Kolmar folders given as at start.
        const QString kolmarTu = kolmar(folder.path());
        const FolderyZapisu bylo = UstawFolderyZapisu([&] { return QStringList{kolmarTu}; });
        const bool dziennik = QFileInfo::exists(SciezkaDziennika(dane(folder.path())));
        okna.pokazane.clear();
        EXPECT_TRUE(DokonczPrzedOperacja(dane(folder.path())));
        EXPECT_EQ(okna.pokazane.size(), dziennik ? 1 : 0) << okna.pokazane.join("\n").toStdString();
        const Drzewo po = czytajDrzewo(folder.path());
        if (po == gotowe)
            ++dokonczonych;
        else if (po == przed)
            ++nietknietych;
        else
            ADD_FAILURE() << "between: against done" << opisRoznic(gotowe, po) << " against before"
                          << opisRoznic(przed, po);
        // A second start finds nothing to do.
        okna.pokazane.clear();
        EXPECT_TRUE(DokonczPrzedOperacja(dane(folder.path())));
        EXPECT_TRUE(okna.pokazane.isEmpty());
        EXPECT_EQ(czytajDrzewo(folder.path()), po);
        UstawFolderyZapisu(bylo);
    }
    // Both ends are reached: a kill before the journal leaves the folder as it was, any later one finishes.
    EXPECT_GT(dokonczonych, 0);
    EXPECT_GT(nietknietych, 0);
}

INSTANTIATE_TEST_SUITE_P(Operacje, AwarieOperacji, ::testing::ValuesIn(Operacje),
                         [](const ::testing::TestParamInfo<Operacja>& i) {
                             return std::string(i.param.test);
                         });
} // namespace
