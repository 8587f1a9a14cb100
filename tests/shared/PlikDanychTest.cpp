#include "shared/PlikDanych.h"
#include "shared/BladPliku.h"
#include "shared/ZapisSekwencyjny.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace {
const QByteArray Stary = "\"stary\",1\r\n\"drugi\",2\r\n";
const Rekord Nowy = {Element::Tekst("nowy rekord dopisany na koniec pliku"), Element::Liczba(qint64(3))};

BladPliku blad(const std::function<void()>& operacja) {
    try {
        operacja();
    } catch (const BladPliku& b) {
        return b;
    }
    return BladPliku(0, {});
}

QStringList pliki(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The ways the program writes a file, each starting from the file as it was (or from no file).
struct Operacja {
    const char* opis;
    bool istnieje;
    std::function<void(const QString&)> wykonaj;
};
const Operacja Operacje[] = {
    {"rewrite", true,
     [](const QString& p) {
         ZapiszBezpiecznie(p, ZlozRekordy({Nowy, Nowy}, Uklad::RekordWLinii));
     }},
    {"append", true, [](const QString& p) { DopiszRekordy(p, 2, {Nowy}, Uklad::RekordWLinii); }},
    {"creation by a rewrite", false,
     [](const QString& p) { ZapiszBezpiecznie(p, QByteArray("\"n\",1\r\n")); }},
    {"creation by an append", false,
     [](const QString& p) { DopiszRekordy(p, 2, {Nowy}, Uklad::RekordWLinii); }},
};

// The write call succeeded into Qt's buffer, the flush failed, and an empty copy replaced the file; an
// append left half a record.
TEST(PlikDanych, FullDiskLeavesEveryFileAsItWas) {
    QTemporaryDir katalog;
    MalyDysk maly;
    // The old file ends a few bytes short of its last block, so that a real disk takes part of an
    // appended record before it refuses the rest.
    const QByteArray stary = "\"" + QByteArray(4096 - 15, 'x') + "\",1\r\n";
    ASSERT_EQ(stary.size(), 4096 - 9);
    for (const PelnyDysk& dysk : PelneDyski(katalog.path(), maly)) {
        for (const Operacja& o : Operacje) {
            SCOPED_TRACE(std::string(dysk.opis) + ", " + o.opis);
            const QString plik = QDir(dysk.folder).filePath(QStringLiteral("dane.dat"));
            QFile::remove(plik);
            if (o.istnieje) ZapiszPlik(plik, stary);
            const QStringList przed = pliki(dysk.folder);
            {
                const std::shared_ptr<void> pelny = dysk.zapelnij();
                const BladPliku b = blad([&] { o.wykonaj(plik); });
                EXPECT_EQ(b.numer(), NrBledu::PelnyDysk);
                EXPECT_EQ(b.opis(), "");
            }
            const QByteArray po = BajtyPliku(plik);
            const QByteArray oczekiwane = o.istnieje ? stary : QByteArray("<brak>");
            EXPECT_TRUE(po == oczekiwane) << po.size() << " bytes instead of " << oczekiwane.size();
            EXPECT_EQ(pliki(dysk.folder), przed);
        }
    }
    if (!maly.zamontowany())
        std::cout << "[ note ] no tmpfs without root: the real full disk was not tried\n";
}

TEST(PlikDanych, AppendWhoseCutBackFailsSaysTheFileMayHoldAPartialRecord) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("dane.dat");
    ZapiszPlik(plik, Stary);
    PelnyDyskTestowy dysk{KrokZapisu::Zapis, KrokZapisu::Obciecie};
    const BladPliku b = blad([&] { DopiszRekordy(plik, 2, {Nowy}, Uklad::RekordWLinii); });
    EXPECT_EQ(b.numer(), NrBledu::PelnyDysk);
    EXPECT_TRUE(b.opis().contains("może zawierać niepełny rekord")) << b.opis().toStdString();
    EXPECT_TRUE(b.opis().contains(QDir::toNativeSeparators(plik))) << b.opis().toStdString();
    EXPECT_GT(BajtyPliku(plik).size(), Stary.size()); // what the disk took is still there
}

TEST(PlikDanych, AppendLandsOnALineOfItsOwnAfterTheLastWholeRecord) {
    const QByteArray nowy = ZlozRekord(Nowy, Uklad::RekordWLinii);
    const struct {
        const char* opis;
        QByteArray przed;
        QByteArray po;
    } przypadki[] = {
        {"ends with a line end", Stary, Stary + nowy},
        {"no final line end", Stary.chopped(2), Stary + nowy},
        {"blank lines and Ctrl-Z after the records", Stary + "\r\n  \r\n\x1a", Stary + nowy},
        {"last item empty, one item a line", "\"a\"\r\n\r\n", "\"a\"\r\n\r\n" + nowy},
        {"only blank lines", "\r\n\r\n", nowy},
        {"empty file", "", nowy},
        {"Ctrl-Z stuck to the last line", Stary.chopped(2) + "\x1a\r\n", Stary + nowy},
        {"lone CR after the last record", Stary.chopped(2) + "\r", Stary + nowy},
        {"lone CRs as blank lines", Stary.chopped(2) + "\r\r\r", Stary + nowy},
        {"last item empty, ended by a lone CR", "\"a\"\r\n\r", "\"a\"\r\n\r\n" + nowy},
        {"Ctrl-Z on a line of its own, then a line end", Stary + "\x1a\r\n", Stary + nowy},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QTemporaryDir katalog;
        const QString plik = katalog.filePath("dane.dat");
        ZapiszPlik(plik, p.przed);
        const qint64 start = DopiszRekordy(plik, 2, {Nowy}, Uklad::RekordWLinii);
        EXPECT_EQ(BajtyPliku(plik), p.po);
        EXPECT_EQ(RozbierzRekordy(BajtyPliku(plik), 2).blad, 0);
        // The take-back cuts to where the append started: what stays is the file less its tail.
        ObetnijPlik(plik, start);
        const QByteArray po = BajtyPliku(plik);
        EXPECT_TRUE(p.przed.startsWith(po));
        EXPECT_EQ(RozbierzRekordy(po, 2).rekordy.size(), RozbierzRekordy(p.przed, 2).rekordy.size());
    }
}

TEST(PlikDanych, TakeBackOfAnAppendThatMadeTheFileRemovesIt) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("dane.dat");
    const qint64 start = DopiszRekordy(plik, 2, {Nowy}, Uklad::RekordWLinii);
    EXPECT_EQ(start, -1);
    ObetnijPlik(plik, start);
    EXPECT_FALSE(QFileInfo::exists(plik));
}

TEST(PlikDanych, AppendToACutRecordIsRefusedAndChangesNothing) {
    // A record glued to a cut one shifts every item after it.
    for (const QByteArray& przed : {Stary + "\"trzeci\"\r\n", Stary + "\"trzeci"}) {
        SCOPED_TRACE(przed.constData());
        QTemporaryDir katalog;
        const QString plik = katalog.filePath("dane.dat");
        ZapiszPlik(plik, przed);
        EXPECT_EQ(blad([&] { DopiszRekordy(plik, 2, {Nowy}, Uklad::RekordWLinii); }).numer(),
                  NrBledu::KoniecPliku);
        EXPECT_EQ(BajtyPliku(plik), przed);
    }
}

TEST(PlikDanych, FolderThatCannotBeMadeIsAnAccessErrorNotAMissingPath) {
    QTemporaryDir katalog;
    MalyDysk maly;
    const QString nowy = QDir(FolderTylkoDoOdczytu(maly, katalog.path())).filePath("Paczki");
    const BladPliku b = blad([&] { UtworzFolder(nowy); });
    EXPECT_EQ(b.numer(), NrBledu::BladDostepu);
    EXPECT_EQ(b.opis(), "Nie udało się utworzyć folderu " + QDir::toNativeSeparators(nowy) + ".");
    EXPECT_EQ(blad([&] { UtworzFolder(katalog.filePath("brak/Paczki")); }).numer(), NrBledu::BrakSciezki);
}

TEST(PlikDanych, FileLargerThanTheReadersCanHoldIsRefusedUnread) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("duzy.dat");
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(NajwiekszyPlikDanych + 1)); // sparse: no block is written
    }
    const BladPliku b = blad([&] { CzytajPlik(plik); });
    EXPECT_EQ(b.numer(), NrBledu::ZaDuzyPlik);
    EXPECT_TRUE(
        b.opis().startsWith("Plik " + QDir::toNativeSeparators(plik) + " jest za duży do odczytania"));
    EXPECT_EQ(CzytajRekordy(plik, 2).blad, NrBledu::ZaDuzyPlik);
    EXPECT_EQ(blad([&] { DopiszRekordy(plik, 2, {Nowy}, Uklad::RekordWLinii); }).numer(),
              NrBledu::ZaDuzyPlik);
}
} // namespace

// An append that reads only the file's end must be shown more of the file while it cannot tell, and never
// write on a guess: without an answer even from the whole file it refuses and leaves the file as it was.
TEST(PlikDanych, AppendFromTheTailReadsMoreUntilItIsAnsweredAndNeverGuesses) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("dane.dat");
    const QByteArray stary = QByteArray(1000, 'x') + "\r\n";
    ZapiszPlik(plik, stary);
    QList<qint64> pytania;
    const qint64 start = DopiszDoPlikuZaOgonem(
        plik,
        [&](const QByteArray& ogon, qint64 od) -> std::optional<Dopisek> {
            pytania.append(od);
            EXPECT_EQ(ogon, stary.mid(od));
            if (od > 0) return std::nullopt;
            return Dopisek{ogon.size(), "nowy\r\n"};
        },
        10);
    EXPECT_EQ(pytania, (QList<qint64>{stary.size() - 10, stary.size() - 80, stary.size() - 640, 0}));
    EXPECT_EQ(start, stary.size());
    EXPECT_EQ(BajtyPliku(plik), stary + "nowy\r\n");

    const QByteArray przed = BajtyPliku(plik);
    const BladPliku b = blad([&] {
        DopiszDoPlikuZaOgonem(
            plik, [](const QByteArray&, qint64) { return std::optional<Dopisek>(); }, 10);
    });
    EXPECT_EQ(b.numer(), NrBledu::NieprawidlowyArgument);
    EXPECT_EQ(BajtyPliku(plik), przed);
}
