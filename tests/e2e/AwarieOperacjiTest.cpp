// The operations over several files stopped by SIGKILL at every write point of the file layer, or failing a
// write at any point as on a full disk, then the program started over the data folder as a user's next start
// starts it, knowing only what the folder's own files say: every folder must end as after the operation or
// exactly as before it, never between, with one true message to the user when there was something to finish;
// also when the bank takes its file the moment it appears or before the start, when a file was changed by
// hand since, when two copies start at once, and when the first start meets the folder read-only. While the
// operation runs, the bank file must never appear before every other change is in place.

#include "e2e/StartProgramu.h"
#include "history/ArchiwumRoku.h"
#include "invoices/PrzeniesienieDoECorponet.h"
#include "invoices/WyborPlatnosci.h"
#include "invoices/ZapisPaczkiPlatnosci.h"
#include "kolmar/PlikFakturyZakupu.h"
#include "shared/DokonczenieOperacji.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/DziennikOperacji.h"
#include "shared/PlikDanych.h"
#include "shared/PlikInstalki.h"
#include "shared/PlikMojejFirmy.h"
#include "support/DaneTestowe.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"
#include "transfers/DodawanieDoPaczki.h"
#include "transfers/EksportPaczki.h"
#include "transfers/NumeracjaPaczek.h"
#include "transfers/PlikHistorii.h"
#include "transfers/SciezkaPlikuPaczki.h"

#include "transfers/ZapisyPaczek.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Drzewo = std::map<QString, QByteArray>;

// The settings and the own companies name the folder's path, which differs from run to run.
const QByteArray ZnakKatalogu = "<KATALOG>";
// The data folder's lock is the lock's business, not the operation's: whether a crash leaves its file is not
// judged here. Nothing else is set aside: a start itself writes no file (StartBezAwarii).
const QString PlikBlokady = QStringLiteral("dane/Tramel.blokada");
const QString PlikDziennika = QStringLiteral("dane/") + NazwaPlikuDziennika;

Drzewo czytajDrzewo(const QString& folder) {
    Drzewo d;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        const QString nazwa = QDir(folder).relativeFilePath(sciezka);
        if (nazwa != PlikBlokady)
            d[nazwa] = BajtyPliku(sciezka).replace(QFile::encodeName(folder), ZnakKatalogu);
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

Drzewo bez(Drzewo d, const QString& nazwa) {
    d.erase(nazwa);
    return d;
}

// The operation's user answers OK to every box.
class OknaOperacji : public OknaDialogowe {
  public:
    Odpowiedz pokaz(const Komunikat& k) override {
        return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::OK;
    }
    std::optional<QString> zapytaj(const Zapytanie& z) override { return z.domyslne; }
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

// An operation ready to run: true where it tells the user it is done.
using Uruchomienie = std::function<bool()>;

// Package 03 of July 2024, exported as EksportPaczkiTest does. With invoices, its first row pays part of a
// supplier's invoice and its third the rest, so that the invoice is marked once, with the third row's
// marker; without, no row names an invoice, so that nothing of the export lies in the Kolmar folder.
Uruchomienie eksport(const QString& folder, bool zFakturami) {
    const QString paczka = *SciezkaPlikuPaczki(dane(folder), 2024, 7, 3);
    QByteArray bajty =
        BajtyPliku(Fixture(zFakturami ? "e2e/awarie/Paczka202407_03.dta" : "transfers/eksport_paczka.dta"));
    if (!zFakturami) {
        EXPECT_EQ(bajty.count("\"Fz240700012.dat\""), 1);
        bajty.replace("\"Fz240700012.dat\"", "");
    }
    QDir().mkpath(QFileInfo(paczka).path());
    ZapiszPlik(paczka, bajty);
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
        return EksportPaczki().eksportuj(d).wyslana;
    };
}

// Part of invoice 5, invoice 1 in full, then the rest of invoice 5, moved straight to the bank as
// PrzeniesienieDoECorponetTest does: invoice 5 is marked once, with the third row's marker.
Uruchomienie przeniesienie(const QString& folder) {
    const QDate dzis(2024, 7, 16);
    for (const char* nazwa : {"Fz240600001.dat", "Fz240700001.dat", "Fz240700002.dat", "Fz240700004.dat",
                              "Fz240700005.dat", "Fz240700006.dat"})
        skopiuj(QStringLiteral("invoices/") + nazwa, QDir(kolmar(folder)).filePath("FIRMA/Faktury/") + nazwa);
    skopiuj("invoices/NumZ24.dat", QDir(kolmar(folder)).filePath("FIRMA/Parametry/NumZ24.dat"));
    skopiuj("transfers/historia_wydruki.dat", QDir(dane(folder)).filePath("FIRMA.dat"));
    const std::optional<KolmarFirmy> firma = KolmarFirmy::Utworz(kolmar(folder), "FIRMA");
    WyborPlatnosci wybor;
    wybor.ustawListe(CzytajListeFaktur(*firma, {RodzajListy::Otwarcie, 2024, 7, dzis, {}}));
    // No amount: the rest the offer names.
    for (const auto& [wiersz, kwota] : {std::pair{4, "100"}, std::pair{0, "203,75"}, std::pair{4, ""}}) {
        const WyborPlatnosci::Oferta o = wybor.przygotuj(wiersz, firma, dane(folder), dzis);
        EXPECT_FALSE(o.odmowa);
        wybor.przyjmij(wiersz, *kwota ? QString(kwota) : o.kwota, o, dzis);
    }
    EXPECT_EQ(wybor.przelewy().size(), 3);
    const DanePrzeniesieniaDoECorponet d{
        dane(folder), "FIRMA", {"11112222333344445555666677", "Nazwa FIRMA|Druga|32-400 Myslenice Dluga 5"},
        firma,        dzis,    wybor.przelewy()};
    return [d] { return PrzeniesDoECorponet(d).wyslano; };
}

// Invoice 1 paid in full, saved as today's new package: the package file, then the numbering table's line.
Uruchomienie zapisPaczki(const QString& folder) {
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
    return [zapis, p, przelewy] { return !zapis.zapisz(p, przelewy); };
}

// The print entries of 2020 moved into an archive that holds an earlier run's.
Uruchomienie archiwum(const QString& folder) {
    skopiuj("history/historia_mieszana.dat", QDir(dane(folder)).filePath("AB.dat"));
    skopiuj("history/archiwum_2020.arh", QDir(dane(folder)).filePath("AB2020.arh"));
    return [folder] {
        return ArchiwizujRok(QDir(dane(folder)).filePath("AB.dat"), QDir(dane(folder)).filePath("AB2020.arh"),
                             "2020")
                   .blad == 0;
    };
}

// A transfer typed in the transfer window and added with "Do Paczki": to July's open package 03, or as the
// month's first package where July has none yet.
Uruchomienie doPaczki(const QString& folder, bool doOtwartej) {
    skopiuj("transfers/historia_wydruki.dat", QDir(dane(folder)).filePath("FIRMA.dat"));
    QList<LiniaNumeracji> linie = NowaNumeracja(TypNumeracji::Ciagla);
    if (doOtwartej) {
        linie[6] = {7, 1, 3, 1, 4, "c"};
        skopiuj("transfers/eksport_paczka.dta", *SciezkaPlikuPaczki(dane(folder), 2024, 7, 3));
    }
    ZapiszNumeracje(SciezkaNumeracji(dane(folder), 2024), linie);
    return [folder] {
        DodawanieDoPaczki::Dane d;
        d.folderDanych = dane(folder);
        d.dzis = QDate(2024, 7, 15);
        d.dataDzis = "15-07-2024";
        d.przelew.nazwa1 = "Firma";
        d.przelew.konto = "12345678901234567890123456";
        d.przelew.kwotaNetto = "100";
        d.przelew.vat = "23";
        d.przelew.kwotaBrutto = "123";
        d.przelew.tytul = "Zapłata";
        return DodawanieDoPaczki().dodaj(d).zapisano;
    };
}

// One operation over a folder of its own: `przygotuj` fills the folder and returns the run, made ready
// before the process forks so that the child only writes.
struct Operacja {
    const char* nazwa;
    const char* test;
    std::function<Uruchomienie(const QString& folder)> przygotuj;
    const char* skrot; // the own company whose history the operation appends to or rewrites
    bool plikBanku;    // it writes a bank file into DoECorponet
    bool plikPaczki;   // it rewrites or creates a package file
    bool faktury;      // it marks invoices paid
    // The invoice two of its rows pay, part and then the rest, and the marker of the later row, the one the
    // invoice must carry once the operation is done; nullptr where no invoice is paid twice.
    const char* fakturaDwuWierszy = nullptr;
    const char* znacznikOstatniego = nullptr;
};

const Operacja Operacje[] = {
    {"export of a package with invoices", "Eksport", [](const QString& f) { return eksport(f, true); },
     "FIRMA", true, true, true, "kolmar/FIRMA/FAKTURY/Fz240700012.dat", "03    234,562024-07-15"},
    {"export of a package without invoices", "EksportBezFaktur",
     [](const QString& f) { return eksport(f, false); }, "FIRMA", true, true, false},
    {"payments move", "Przeniesienie", przeniesienie, "FIRMA", true, false, true,
     "kolmar/FIRMA/Faktury/Fz240700005.dat", "01 123356,782024-07-16"},
    {"package save from the payments window", "ZapisPaczki", zapisPaczki, "FIRMA", false, true, false},
    {"year archive", "Archiwum", archiwum, "AB", false, false, false},
    {"transfer added to the open package", "DoPaczkiOtwartej",
     [](const QString& f) { return doPaczki(f, true); }, "FIRMA", false, true, false},
    {"transfer starting the month's first package", "DoPaczkiPierwszej",
     [](const QString& f) { return doPaczki(f, false); }, "FIRMA", false, true, false},
};

// What a user's next start finds besides the operation's files: the settings naming the data folder, and
// the own companies with the Kolmar folder, as the own-company window keeps them.
RekordMojejFirmy firma(int numer, const QString& skrot, const QString& folderKolmar) {
    const QStringList pola = RekordFirmyTestowy(NumerFirmy(numer), skrot);
    RekordMojejFirmy f;
    std::copy(pola.begin(), pola.end(), f.begin());
    f[FirmaSciezkaKolmar] = folderKolmar;
    f[FirmaSciezkaEcorponet].clear();
    return f;
}

Uruchomienie przygotujFolder(const Operacja& op, const QString& folder) {
    QDir().mkpath(dane(folder));
    QDir().mkpath(kolmar(folder));
    RekordInstalki instalka = UzupelnionaInstalka(RekordInstalki::Nowy(dane(folder)));
    instalka.Haslo.clear();
    ZapiszInstalke(QDir(dane(folder)).filePath(NazwaPlikuInstalki), instalka);
    ZapiszFirmy(QDir(dane(folder)).filePath(NazwaPlikuMojejFirmy),
                {firma(1, "FIRMA", kolmar(folder)), firma(2, "AB", kolmar(folder))});
    return op.przygotuj(folder);
}

// The operation as its window runs it: the windows have set the data and Kolmar folders by then.
bool uruchomJakOkno(const QString& folder, const Uruchomienie& operacja) {
    const FolderyZapisuTestu foldery({dane(folder), kolmar(folder)});
    OknaOperacji okna;
    OknaDialogowe* poprzednie = UstawOknaDialogowe(&okna);
    const bool gotowa = operacja();
    UstawOknaDialogowe(poprzednie);
    return gotowa;
}

// The folder before and after the operation, and the files each check looks at, by their names in the tree.
struct Wzorzec {
    Drzewo przed, gotowe;
    QStringList kroki;        // the write points of the operation run without a fault, in order
    bool powiedziala = false; // it told the user it was done
    QString bank;             // the bank file, "" when the operation writes none
    QString paczka;           // the package file it rewrites or creates, "" when none
    QString historia;         // the history file of its company
    QStringList faktury;      // the invoices it marks
    QByteArray dopisek;       // what it appends to the history, "" when it rewrites it or leaves it
};

// A write point as a failure's message names it: "rename of dane/DoECorponet/FIRMA202407_03.TXT".
QString opisKroku(KrokZapisu krok, const QString& sciezka, const QString& korzen) {
    static const char* const Nazwy[] = {"write", "flush", "cut-back", "replacement", "rename", "removal"};
    return QString::fromLatin1(Nazwy[int(krok)]) + QStringLiteral(" of ") +
           QDir(korzen).relativeFilePath(sciezka);
}

Wzorzec wzorzec(const Operacja& op) {
    Wzorzec w;
    QTemporaryDir katalog;
    const Uruchomienie uruchom = przygotujFolder(op, katalog.path());
    w.przed = czytajDrzewo(katalog.path());
    const AwariaDysku poprzednia = UstawAwarieDysku([&](KrokZapisu krok, const QString& sciezka) {
        w.kroki << opisKroku(krok, sciezka, katalog.path());
        return false;
    });
    w.powiedziala = uruchomJakOkno(katalog.path(), uruchom);
    UstawAwarieDysku(poprzednia);
    w.gotowe = czytajDrzewo(katalog.path());
    for (const auto& [nazwa, bajty] : w.gotowe) {
        const auto bylo = w.przed.find(nazwa);
        const bool nowy = bylo == w.przed.end();
        if (!nowy && bylo->second == bajty) continue;
        if (nowy && nazwa.startsWith("dane/DoECorponet/")) w.bank = nazwa;
        if (nazwa.startsWith("dane/Paczki/")) w.paczka = nazwa;
        if (nazwa.startsWith("kolmar/")) w.faktury << nazwa;
    }
    w.historia = QStringLiteral("dane/%1.dat").arg(op.skrot);
    if (w.przed.count(w.historia) && w.gotowe.count(w.historia) &&
        w.gotowe.at(w.historia).startsWith(w.przed.at(w.historia)))
        w.dopisek = w.gotowe.at(w.historia).mid(w.przed.at(w.historia).size());
    return w;
}

void sprawdzWzorzec(const Operacja& op, const Wzorzec& w) {
    ASSERT_TRUE(w.powiedziala) << "the operation without a fault did not say it was done";
    ASSERT_TRUE(w.gotowe != w.przed);
    ASSERT_GT(w.kroki.size(), 5);
    ASSERT_EQ(!w.bank.isEmpty(), op.plikBanku) << w.bank.toStdString();
    ASSERT_EQ(!w.paczka.isEmpty(), op.plikPaczki) << w.paczka.toStdString();
    ASSERT_TRUE(w.przed.count(w.historia));
    ASSERT_EQ(!w.faktury.isEmpty(), op.faktury) << w.faktury.join(", ").toStdString();
    if (op.fakturaDwuWierszy) {
        const QByteArray znacznik = QByteArray("\"") + op.znacznikOstatniego + "\",";
        ASSERT_TRUE(w.gotowe.count(op.fakturaDwuWierszy));
        EXPECT_TRUE(w.gotowe.at(op.fakturaDwuWierszy).startsWith(znacznik))
            << "the invoice paid by two rows does not carry the later row's marker: "
            << w.gotowe.at(op.fakturaDwuWierszy).left(40).toStdString();
    }
}

// Files of neither end: the journal, and the temporaries of a rewrite (Qt's "<name>.XXXXXX") and of a
// commit ("<name>.tmp").
Drzewo bezPomocniczych(Drzewo d) {
    static const QRegularExpression Tymczasowy(QStringLiteral("(\\.tmp|\\.[A-Za-z0-9]{6})$"));
    std::erase_if(d, [](const auto& plik) {
        return plik.first.startsWith(PlikDziennika) || Tymczasowy.match(plik.first).hasMatch();
    });
    return d;
}

// A line appended so that a process killed right after leaves it whole: what the child tells the parent.
void dopiszLinie(const QString& plik, const QString& linia) {
    const int fd = ::open(QFile::encodeName(plik).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    const QByteArray b = linia.toUtf8() + '\n';
    [[maybe_unused]] const ssize_t n = ::write(fd, b.constData(), size_t(b.size()));
    ::close(fd);
}

QStringList linie(const QString& plik) {
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What a run keeps outside the folders it judges: the folder the bank's program imports into, the child's
// reports, and its write points in order.
struct Poza {
    QTemporaryDir katalog;
    QString bank = katalog.filePath(QStringLiteral("bank"));
    QString raport = katalog.filePath(QStringLiteral("raport"));
    QString kroki = katalog.filePath(QStringLiteral("kroki"));
    QString widziany = katalog.filePath(QStringLiteral("widziany")); // made when the bank first sees its file
    QString slowo = katalog.filePath(QStringLiteral("slowo")); // what the operation told the user at its end
    Poza() { QDir().mkpath(bank); }
};

// The bank's program as the operation's child meets it at each write point. The first time the bank file
// is there, every other file of the operation must already be as the operation leaves it: the bank never
// sees a file whose operation may still be taken back. It imports whatever appears in DoECorponet, so no
// other file may ever appear there. Where it takes the file, it takes it at once, and the file never appears
// again.
class Bank {
  public:
    Bank(const QString& korzen, const Wzorzec& w, const Poza& poza, bool zabiera)
        : plik_(w.bank.isEmpty() ? QString() : QDir(korzen).filePath(w.bank)), korzen_(korzen), w_(w),
          poza_(poza), zabiera_(zabiera) {}

    void zobacz() {
        if (plik_.isEmpty()) return;
        const QString nazwa = QFileInfo(plik_).fileName();
        for (const QString& inny :
             QFileInfo(plik_).dir().entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (inny != nazwa && !inne_.contains(inny)) {
                inne_ << inny;
                dopiszLinie(
                    poza_.raport,
                    QStringLiteral("%1 appeared in DoECorponet, where the bank imports it").arg(inny));
            }
        if (!QFileInfo::exists(plik_)) return;
        if (zabral_) {
            dopiszLinie(poza_.raport, QStringLiteral("the bank file appeared again after the bank took it"));
            return;
        }
        if (!widzial_) {
            widzial_ = true;
            dopiszLinie(poza_.widziany, QStringLiteral("seen"));
            const Drzewo teraz = bezPomocniczych(czytajDrzewo(korzen_));
            const Drzewo gotowe = bezPomocniczych(w_.gotowe);
            if (teraz != gotowe)
                dopiszLinie(
                    poza_.raport,
                    QStringLiteral("the bank file appeared while other files were not yet as after the "
                                   "operation (against done):") +
                        QString::fromStdString(opisRoznic(gotowe, teraz)));
        }
        if (zabiera_) zabral_ = QFile::rename(plik_, QDir(poza_.bank).filePath(nazwa));
    }

  private:
    QString plik_, korzen_;
    const Wzorzec& w_;
    const Poza& poza_;
    bool zabiera_;
    bool widzial_ = false, zabral_ = false;
    QStringList inne_;
};

// Where the child's file layer fails and where it dies, by the write points of its own run, from 1; 0 for
// never. A failing write fails as on a full disk and the operation goes on; a kill is a power cut.
struct Przebieg {
    int awaria = 0;
    int zabij = 0;
};

struct KoniecDziecka {
    bool zabity = false; // died at its kill point
    bool sam = false;    // ended by itself
    int stan = 0;
};

// The operation run in a child process as its window runs it, each write point logged for the messages.
KoniecDziecka uruchomDziecko(const QString& korzen, const Wzorzec& w, const Uruchomienie& operacja,
                             Przebieg p, const Poza& poza, bool bankZabiera) {
    const pid_t dziecko = ::fork();
    if (dziecko < 0) return {};
    if (dziecko == 0) {
        Bank bank(korzen, w, poza, bankZabiera);
        int krokow = 0;
        UstawAwarieDysku([&](KrokZapisu krok, const QString& sciezka) {
            bank.zobacz();
            dopiszLinie(poza.kroki, opisKroku(krok, sciezka, korzen));
            if (++krokow == p.zabij) ::kill(::getpid(), SIGKILL);
            return krokow == p.awaria;
        });
        const bool gotowa = uruchomJakOkno(korzen, operacja);
        bank.zobacz();
        dopiszLinie(poza.slowo, gotowa ? QStringLiteral("done") : QStringLiteral("failed"));
        ::_exit(0);
    }
    KoniecDziecka k;
    if (::waitpid(dziecko, &k.stan, 0) != dziecko) return k;
    k.zabity = WIFSIGNALED(k.stan) && WTERMSIG(k.stan) == SIGKILL;
    k.sam = WIFEXITED(k.stan) && WEXITSTATUS(k.stan) == 0;
    return k;
}

// The folders on a disk of their own, so that a start can meet them read-only, as a share the user may
// only read, and then writable again: root writes through any file's rights, so only a read-only mount
// refuses it. Mounting needs root; where it cannot be done, zamontowany() is false and the variant skips.
class DyskDanych {
  public:
    DyskDanych() : folder_(katalog_.filePath(QStringLiteral("dysk"))) {
        QDir().mkpath(folder_);
        zamontowany_ = montuj(0);
    }
    ~DyskDanych() {
        if (zamontowany_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    DyskDanych(const DyskDanych&) = delete;
    DyskDanych& operator=(const DyskDanych&) = delete;

    bool zamontowany() const { return zamontowany_; }
    QString folder() const { return folder_; }
    bool tylkoDoOdczytu(bool tak) { return zamontowany_ && montuj(MS_REMOUNT | (tak ? MS_RDONLY : 0)); }

  private:
    bool montuj(unsigned long flagi) {
        return ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", flagi | MS_NOSUID | MS_NODEV,
                       "size=4m,mode=0700") == 0;
    }

    QTemporaryDir katalog_;
    QString folder_;
    bool zamontowany_ = false;
};

enum class Wariant {
    Ponowny,         // the program started again, nothing else
    BankWTrakcie,    // the bank's program takes its file the moment it appears, while the operation runs
    BankZabral,      // the bank's program imported (took away) the bank file before the start
    PaczkaRecznie,   // a letter of the package file changed by hand before the start
    HistoriaRecznie, // a print entry appended to the history by hand before the start
    DwieKopie,       // two copies started at once, as two users would
    TylkoDoOdczytu,  // a start over the folder while it cannot be written, then one once it can again
};

struct OpisWariantu {
    Wariant wariant;
    const char* nazwa;
    const char* test;
};

const OpisWariantu Warianty[] = {
    {Wariant::Ponowny, "plain restart", "Ponowny"},
    {Wariant::BankWTrakcie, "bank file taken as it appears", "BankWTrakcie"},
    {Wariant::BankZabral, "bank file taken before the start", "BankZabral"},
    {Wariant::PaczkaRecznie, "package changed by hand", "PaczkaRecznie"},
    {Wariant::HistoriaRecznie, "history changed by hand", "HistoriaRecznie"},
    {Wariant::DwieKopie, "two copies at once", "DwieKopie"},
    {Wariant::TylkoDoOdczytu, "read-only start, then writable", "TylkoDoOdczytu"},
};

bool recznie(Wariant w) {
    return w == Wariant::PaczkaRecznie || w == Wariant::HistoriaRecznie;
}

struct Przypadek {
    const Operacja* operacja;
    const OpisWariantu* wariant;
};

void PrintTo(const Operacja& op, std::ostream* os) {
    *os << op.nazwa;
}
void PrintTo(const Przypadek& p, std::ostream* os) {
    *os << p.operacja->nazwa << ", " << p.wariant->nazwa;
}

std::vector<Przypadek> Przypadki() {
    std::vector<Przypadek> p;
    for (const Operacja& op : Operacje)
        for (const OpisWariantu& w : Warianty) {
            const bool bank = w.wariant == Wariant::BankWTrakcie || w.wariant == Wariant::BankZabral;
            if ((!bank || op.plikBanku) && (w.wariant != Wariant::PaczkaRecznie || op.plikPaczki))
                p.push_back({&op, &w});
        }
    return p;
}

const QString Przerwana = QStringLiteral("została przerwana");
const QString InnaKopia = QStringLiteral("innej kopii");

qsizetype ileZawiera(const QStringList& okna, const QString& tekst) {
    return std::count_if(okna.begin(), okna.end(), [&](const QString& o) { return o.contains(tekst); });
}

// Where the start left the operation.
enum class Stan { Gotowa, JakPrzed, Pomiedzy, Pozostawiona };

// A contractor's name with one letter's case changed, as a user's editor would leave it.
QByteArray zmienionaLitera(QByteArray b) {
    for (qsizetype i = b.indexOf('"'); i >= 0 && i + 1 < b.size(); i = b.indexOf('"', i + 1))
        if (std::isalpha(static_cast<unsigned char>(b[i + 1]))) {
            b[i + 1] = char(b[i + 1] ^ 0x20);
            return b;
        }
    ADD_FAILURE() << "no letter to change";
    return b;
}

QByteArray wpisReczny(const QString& skrot) {
    return ZlozWpisyWydruku(
        {{QDate(2024, 7, 20), skrot, "11112222333344445555666677", "12,34", "Wpis dopisany recznie"}});
}

QByteArray dopisanyRecznie(QByteArray b, const QByteArray& wpis) {
    if (!b.isEmpty() && !b.endsWith('\n')) b += "\r\n";
    return b + wpis;
}

// How one run ended.
struct Wynik {
    bool sprawdzony = false; // false: the variant had nothing to act on after this run
    bool zabrany = false;    // the bank took its file
    Stan stan = Stan::Pomiedzy;
};

// A start that cannot write in the data folder changes nothing and says so: the interrupted operation is
// neither finished nor taken back now, but at the next start that can write, and no other copy is blamed.
void sprawdzStartBezZapisu(const StartProgramu& s, bool dziennik, const Drzewo& przed, const Drzewo& po) {
    SCOPED_TRACE("boxes of the start over the read-only folder:\n<<" + s.okna.join(">>\n<<").toStdString() +
                 ">>");
    EXPECT_TRUE(s.zakonczony) << s.opis.toStdString();
    EXPECT_TRUE(po == przed) << "changed by a start over a folder it cannot write:" << opisRoznic(przed, po);
    EXPECT_EQ(s.okna.size(), dziennik ? 1 : 0);
    if (dziennik) {
        EXPECT_EQ(ileZawiera(s.okna, Przerwana), 1);
        EXPECT_EQ(ileZawiera(s.okna, QStringLiteral("Program nie zmienił teraz żadnego pliku")), 1)
            << "the box does not say the program changed nothing now";
        static const QRegularExpression Pozniej(
            QStringLiteral("dokończ\\w* albo cofn\\w*[^.]* uruchomieniu[^.]* zapisywać"),
            QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(Pozniej.match(s.okna.value(0)).hasMatch())
            << "the box does not say the operation is finished or taken back at the next start that can "
               "write";
    }
    EXPECT_EQ(ileZawiera(s.okna, InnaKopia), 0) << "a box speaks of another copy where none runs";
    EXPECT_EQ(ileZawiera(s.okna, QStringLiteral("dokończył")), 0)
        << "said finished by a start that wrote nothing";
    EXPECT_EQ(ileZawiera(s.okna, QStringLiteral("cofnął")), 0)
        << "said taken back by a start that wrote nothing";
}

// One run: the operation in a child that fails and dies where `p` says, what the variant does between,
// then the program started over the folder, and everything the user's next start must leave.
void sprawdzPrzebieg(const Operacja& op, const Wzorzec& w, Wariant wariant, Przebieg p, Wynik& wynik) {
    QTemporaryDir katalog;
    std::optional<DyskDanych> dysk;
    if (wariant == Wariant::TylkoDoOdczytu) {
        dysk.emplace();
        ASSERT_TRUE(dysk->zamontowany());
    }
    const QString korzen = dysk ? dysk->folder() : katalog.path();
    const Uruchomienie operacja = przygotujFolder(op, korzen);
    ASSERT_TRUE(czytajDrzewo(korzen) == w.przed) << opisRoznic(w.przed, czytajDrzewo(korzen));
    const Poza poza;
    const KoniecDziecka koniec =
        uruchomDziecko(korzen, w, operacja, p, poza, wariant == Wariant::BankWTrakcie);
    const QStringList kroki = linie(poza.kroki);
    const auto punkt = [&](int n) {
        return std::to_string(n) + " (" + kroki.value(n - 1, QStringLiteral("never reached")).toStdString() +
               ")";
    };
    std::string opis = "the operation";
    if (p.awaria) opis += ", write point " + punkt(p.awaria) + " failing,";
    if (koniec.zabity)
        opis += " killed at write point " + punkt(p.zabij);
    else
        opis += " ended by itself after " + std::to_string(kroki.size()) + " write points";
    SCOPED_TRACE(opis);
    if (p.zabij) {
        ASSERT_TRUE(koniec.zabity) << "the operation did not die at its kill point: status " << koniec.stan;
    } else {
        ASSERT_TRUE(koniec.sam) << "the operation did not end by itself: status " << koniec.stan;
    }
    for (const QString& r : linie(poza.raport))
        ADD_FAILURE() << "while the operation ran: " << r.toStdString();
    const bool dziennik = QFileInfo::exists(SciezkaDziennika(dane(korzen)));
    const auto plik = [&](const QString& nazwa) { return QDir(korzen).filePath(nazwa); };
    const QString wBanku = QDir(poza.bank).filePath(QFileInfo(w.bank).fileName());

    // What happens between the crash and the start.
    QString reczny; // the file changed by hand
    switch (wariant) {
    case Wariant::BankZabral:
        if (QFileInfo::exists(plik(w.bank))) {
            ASSERT_TRUE(QFile::rename(plik(w.bank), wBanku));
        }
        break;
    case Wariant::PaczkaRecznie:
        if (!QFileInfo::exists(plik(w.paczka))) return; // a package the crash left unwritten
        reczny = w.paczka;
        ZapiszPlik(plik(reczny), zmienionaLitera(BajtyPliku(plik(reczny))));
        break;
    case Wariant::HistoriaRecznie:
        reczny = w.historia;
        ZapiszPlik(plik(reczny), dopisanyRecznie(BajtyPliku(plik(reczny)), wpisReczny(op.skrot)));
        break;
    case Wariant::TylkoDoOdczytu: {
        ASSERT_TRUE(dysk->tylkoDoOdczytu(true));
        const Drzewo przedOdczytem = czytajDrzewo(korzen);
        const StartProgramu s = UruchomProgram(dane(korzen))[0];
        const Drzewo poOdczycie = czytajDrzewo(korzen);
        ASSERT_TRUE(dysk->tylkoDoOdczytu(false));
        sprawdzStartBezZapisu(s, dziennik, przedOdczytem, poOdczycie);
        break;
    }
    default:
        break;
    }
    wynik.sprawdzony = true;
    const bool zabrany = wynik.zabrany = !w.bank.isEmpty() && QFileInfo::exists(wBanku);
    const Drzewo przedStartem = czytajDrzewo(korzen);

    const std::vector<StartProgramu> starty =
        UruchomProgram(dane(korzen), wariant == Wariant::DwieKopie ? 2 : 1);
    const Drzewo po = czytajDrzewo(korzen);
    QStringList okna;
    std::string pokazane;
    for (const StartProgramu& s : starty) {
        EXPECT_TRUE(s.zakonczony) << s.opis.toStdString();
        okna << s.okna;
        pokazane += "\n[a copy showed " + std::to_string(s.okna.size()) + " boxes]";
        for (const QString& o : s.okna)
            pokazane += "\n<<" + o.toStdString() + ">>";
    }
    SCOPED_TRACE("boxes shown:" + pokazane);
    const bool dziennikZostal = po.count(PlikDziennika) > 0;

    // The ends the operation may reach: with the bank's file gone, done is done without it.
    const Drzewo gotowe = zabrany ? bez(w.gotowe, w.bank) : w.gotowe;
    const Drzewo& przed = w.przed;
    // What the start may take away without judging the operation: the crash's own leftovers, files of
    // neither end (a journal's or a rewrite's temporary).
    Drzewo bezResztek = przedStartem;
    for (const auto& [nazwa, bajty] : przedStartem)
        if (!przed.count(nazwa) && !w.gotowe.count(nazwa) && nazwa != PlikDziennika && !po.count(nazwa))
            bezResztek.erase(nazwa);
    // Without a journal the start has nothing to finish or take back.
    if (!dziennik) {
        EXPECT_TRUE(po == bezResztek)
            << "changed by a start that found no journal:" << opisRoznic(bezResztek, po);
    }
    Stan& stan = wynik.stan;
    if (reczny.isEmpty()) {
        stan = po == gotowe ? Stan::Gotowa : po == przed ? Stan::JakPrzed : Stan::Pomiedzy;
    } else if (dziennikZostal) {
        // Recovery left the operation to the user: then it changes nothing, and says which file stopped
        // it.
        stan = Stan::Pozostawiona;
        EXPECT_TRUE(po == bezResztek)
            << "the start left the journal but changed:" << opisRoznic(bezResztek, po);
        EXPECT_EQ(okna.size(), 1);
        EXPECT_EQ(ileZawiera(okna, QFileInfo(reczny).fileName()), 1)
            << "the box does not name the file changed by hand";
    } else {
        // Every other file at one end, and the one changed by hand keeps what the hand did over that end.
        stan = bez(po, reczny) == bez(gotowe, reczny)  ? Stan::Gotowa
               : bez(po, reczny) == bez(przed, reczny) ? Stan::JakPrzed
                                                       : Stan::Pomiedzy;
        const QByteArray jest = po.count(reczny) ? po.at(reczny) : QByteArray("<missing>");
        if (wariant == Wariant::PaczkaRecznie) {
            // Changed by hand since the crash, the package is in no state the journal knows, whether the
            // operation replaced it or appended to it: the start leaves it as the hand left it.
            EXPECT_TRUE(jest == przedStartem.at(reczny))
                << "the package changed by hand was changed by the start"
                << (przed.count(reczny) && jest == zmienionaLitera(przed.at(reczny))
                        ? ": cut back to its length before the operation, the hand's change kept"
                        : "");
        } else {
            const QByteArray wpis = wpisReczny(op.skrot);
            EXPECT_TRUE(jest.endsWith(wpis))
                << "the entry appended by hand is gone: the history was cut back";
            if (stan == Stan::Gotowa) {
                EXPECT_TRUE(jest == dopisanyRecznie(gotowe.at(reczny), wpis))
                    << "the operation ended done, its history does not: not the done history and the hand's "
                       "entry";
            }
            if (stan == Stan::JakPrzed) {
                EXPECT_TRUE(jest == dopisanyRecznie(przed.at(reczny), wpis))
                    << "the operation ended as before, its history does not: not the history before it and "
                       "the hand's entry";
            }
        }
    }
    if (stan == Stan::Pomiedzy) {
        // The file changed by hand is judged on its own above.
        const auto roznice = [&](const Drzewo& koniec) {
            return reczny.isEmpty() ? opisRoznic(koniec, po)
                                    : opisRoznic(bez(koniec, reczny), bez(po, reczny));
        };
        ADD_FAILURE() << "between: against done" << roznice(gotowe) << " against before" << roznice(przed)
                      << (dziennikZostal ? " (the journal stays)" : "");
    }

    // The boxes: one about the interrupted operation when there was one, saying what became of it.
    EXPECT_EQ(ileZawiera(okna, Przerwana), dziennik ? 1 : 0);
    if (stan != Stan::Pozostawiona) {
        if (wariant == Wariant::DwieKopie) {
            for (const StartProgramu& s : starty) {
                const qsizetype inna = ileZawiera(s.okna, InnaKopia);
                EXPECT_EQ(ileZawiera(s.okna, Przerwana) + inna, s.okna.size()) << "a box of neither kind";
                EXPECT_LE(inna, 1);
                if (ileZawiera(s.okna, Przerwana) > 0) {
                    EXPECT_EQ(inna, 0) << "the copy that finished the operation met another";
                }
            }
        } else {
            EXPECT_EQ(okna.size(), ileZawiera(okna, Przerwana)) << "a box of another kind";
        }
    }
    if (wariant != Wariant::DwieKopie) {
        EXPECT_EQ(ileZawiera(okna, InnaKopia), 0) << "a box speaks of another copy where none runs";
    }
    EXPECT_EQ(ileZawiera(okna, QStringLiteral("dokończył")), dziennik && stan == Stan::Gotowa ? 1 : 0)
        << "the box says finished exactly when a start finished the operation";
    EXPECT_EQ(ileZawiera(okna, QStringLiteral("cofnął")), dziennik && stan == Stan::JakPrzed ? 1 : 0)
        << "the box says taken back exactly when a start took the operation back";

    // What the operation told the user when it ended by itself is what became of it: done only where it
    // ends done, failed only where it ends as before.
    const QStringList slowo = linie(poza.slowo);
    if (!slowo.isEmpty() && stan != Stan::Pozostawiona) {
        EXPECT_EQ(stan, slowo[0] == QLatin1String("done") ? Stan::Gotowa : Stan::JakPrzed)
            << "the operation told the user it "
            << (slowo[0] == QLatin1String("done") ? "was done" : "failed");
    }
    // A bank file is written once: never again after the bank took it, never where the operation ended
    // as before.
    if (QFileInfo::exists(poza.widziany)) {
        EXPECT_NE(stan, Stan::JakPrzed)
            << "the bank file was in DoECorponet while the operation ran, and the "
               "operation ended as before: the bank may have taken it";
    }
    if (!w.bank.isEmpty()) {
        if (zabrany) {
            EXPECT_FALSE(po.count(w.bank)) << "the bank file taken by the bank was written again";
            EXPECT_NE(stan, Stan::JakPrzed)
                << "the bank took the file of an operation that was then taken back";
        }
        if (po.count(w.bank)) {
            EXPECT_TRUE(przedStartem.count(w.bank) || stan == Stan::Gotowa)
                << "a bank file written by a start that did not finish the operation";
        }
    }
    // No invoice stays unmarked while its money went, once the start has ended the operation (while the
    // journal stays, the start has changed nothing and told the user).
    if (!dziennikZostal && (zabrany || po.count(w.bank))) {
        for (const QString& f : w.faktury)
            EXPECT_TRUE(po.count(f) && po.at(f) == w.gotowe.at(f))
                << f.toStdString() << " unmarked while its money went";
    }
    // History entries never land twice.
    if (!w.dopisek.isEmpty() && po.count(w.historia)) {
        EXPECT_LE(po.at(w.historia).count(w.dopisek), 1) << "the operation's history entries doubled";
    }

    // A second start finds nothing to do.
    if (!dziennikZostal) {
        const std::vector<StartProgramu> drugi = UruchomProgram(dane(korzen));
        EXPECT_TRUE(drugi[0].zakonczony) << drugi[0].opis.toStdString();
        EXPECT_TRUE(drugi[0].okna.isEmpty()) << drugi[0].okna.join("\n").toStdString();
        const Drzewo poDrugim = czytajDrzewo(korzen);
        EXPECT_TRUE(poDrugim == po) << "changed by a second start:" << opisRoznic(po, poDrugim);
    }
}

// The runs of one test: how many were judged and which ends they reached.
struct Konce {
    int sprawdzonych = 0, gotowych = 0, jakPrzed = 0, zabranych = 0;
    void dodaj(const Wynik& w) {
        sprawdzonych += w.sprawdzony;
        zabranych += w.sprawdzony && w.zabrany;
        gotowych += w.sprawdzony && w.stan == Stan::Gotowa;
        jakPrzed += w.sprawdzony && w.stan == Stan::JakPrzed;
    }
    // A fault before the journal's ready mark leaves the folder as it was; one after the commit, done. The
    // bank's program had a file to take.
    void sprawdzObaKonce(Wariant wariant) const {
        EXPECT_GT(sprawdzonych, 0);
        if (wariant == Wariant::BankWTrakcie || wariant == Wariant::BankZabral) {
            EXPECT_GT(zabranych, 0);
        }
        if (!recznie(wariant)) {
            EXPECT_GT(gotowych, 0);
            EXPECT_GT(jakPrzed, 0);
        }
    }
};

std::string nazwaPrzypadku(const Przypadek& p) {
    return std::string(p.operacja->nazwa) + ", " + p.wariant->nazwa;
}

class AwarieOperacji : public ::testing::TestWithParam<Przypadek> {
  protected:
    void SetUp() override {
        if (GetParam().wariant->wariant == Wariant::TylkoDoOdczytu && !DyskDanych().zamontowany())
            GTEST_SKIP() << "a disk of its own cannot be mounted here";
    }
};

// Each write point of the operation in a run of its own, made by `przebieg` from the point's number.
void kazdyPunkt(const Przypadek& p, Przebieg (*przebieg)(int punkt)) {
    const Operacja& op = *p.operacja;
    const Wzorzec w = wzorzec(op);
    ASSERT_NO_FATAL_FAILURE(sprawdzWzorzec(op, w));
    Konce konce;
    for (int punkt = 1; punkt <= w.kroki.size(); ++punkt) {
        SCOPED_TRACE(nazwaPrzypadku(p) + ", " + std::to_string(w.kroki.size()) + " write points");
        Wynik wynik;
        ASSERT_NO_FATAL_FAILURE(sprawdzPrzebieg(op, w, p.wariant->wariant, przebieg(punkt), wynik));
        konce.dodaj(wynik);
    }
    konce.sprawdzObaKonce(p.wariant->wariant);
}

// A power cut at any write: the next start finds the journal and ends the operation on one side.
TEST_P(AwarieOperacji, EveryKillPointEndsDoneOrAsBeforeAtTheNextStart) {
    kazdyPunkt(GetParam(), [](int punkt) { return Przebieg{0, punkt}; });
}

// A full disk at any write: the operation takes itself back or leaves its journal, and the next start ends
// it on one side.
TEST_P(AwarieOperacji, EveryFailingWriteEndsDoneOrAsBeforeAtTheNextStart) {
    kazdyPunkt(GetParam(), [](int punkt) { return Przebieg{punkt, 0}; });
}

INSTANTIATE_TEST_SUITE_P(Operacje, AwarieOperacji, ::testing::ValuesIn(Przypadki()),
                         [](const ::testing::TestParamInfo<Przypadek>& i) {
                             return std::string(i.param.operacja->test) + "_" + i.param.wariant->test;
                         });

// How many write points the operation makes when write point `awaria` fails and it ends by itself.
int punktowZAwaria(const Operacja& op, const Wzorzec& w, int awaria) {
    QTemporaryDir katalog;
    const Uruchomienie operacja = przygotujFolder(op, katalog.path());
    const Poza poza;
    uruchomDziecko(katalog.path(), w, operacja, {awaria, 0}, poza, false);
    return int(linie(poza.kroki).size());
}

// A crash while the operation takes itself back after a failed write: what the take-back has done so far
// must be something the next start can finish on one side.
class ZabiciaWCofaniu : public ::testing::TestWithParam<Operacja> {};

TEST_P(ZabiciaWCofaniu, EveryKillAfterAFailingWriteEndsDoneOrAsBeforeAtTheNextStart) {
    const Operacja& op = GetParam();
    const Wzorzec w = wzorzec(op);
    ASSERT_NO_FATAL_FAILURE(sprawdzWzorzec(op, w));
    Konce konce;
    for (int awaria = 1; awaria <= w.kroki.size(); ++awaria) {
        const int punktow = punktowZAwaria(op, w, awaria);
        for (int zabij = awaria + 1; zabij <= punktow; ++zabij) {
            SCOPED_TRACE(std::string(op.nazwa) + ", plain restart, " + std::to_string(punktow) +
                         " write points with write point " + std::to_string(awaria) + " failing");
            Wynik wynik;
            ASSERT_NO_FATAL_FAILURE(sprawdzPrzebieg(op, w, Wariant::Ponowny, {awaria, zabij}, wynik));
            konce.dodaj(wynik);
        }
    }
    // A take-back runs only where the commit was not made: nothing of it can end done.
    EXPECT_GT(konce.sprawdzonych, 0);
    EXPECT_GT(konce.jakPrzed, 0);
}

INSTANTIATE_TEST_SUITE_P(Operacje, ZabiciaWCofaniu, ::testing::ValuesIn(Operacje),
                         [](const ::testing::TestParamInfo<Operacja>& i) {
                             return std::string(i.param.test);
                         });

// A start over a folder with no interrupted operation must show nothing and write nothing, or every crash
// check above would judge the start's own doing.
class StartBezAwarii : public ::testing::TestWithParam<Operacja> {};

TEST_P(StartBezAwarii, ShowsNoBoxAndChangesNothingBeforeOrAfterTheOperation) {
    const Operacja& op = GetParam();
    QTemporaryDir katalog;
    const Uruchomienie uruchom = przygotujFolder(op, katalog.path());
    for (const char* koniec : {"before", "after"}) {
        SCOPED_TRACE(std::string(op.nazwa) + ", started " + koniec + " it");
        const Drzewo przed = czytajDrzewo(katalog.path());
        const std::vector<StartProgramu> start = UruchomProgram(dane(katalog.path()));
        EXPECT_TRUE(start[0].zakonczony) << start[0].opis.toStdString();
        EXPECT_TRUE(start[0].okna.isEmpty()) << start[0].okna.join("\n").toStdString();
        const Drzewo po = czytajDrzewo(katalog.path());
        EXPECT_TRUE(po == przed) << opisRoznic(przed, po);
        uruchomJakOkno(katalog.path(), uruchom);
    }
}

INSTANTIATE_TEST_SUITE_P(Operacje, StartBezAwarii, ::testing::ValuesIn(Operacje),
                         [](const ::testing::TestParamInfo<Operacja>& i) {
                             return std::string(i.param.test);
                         });
} // namespace
