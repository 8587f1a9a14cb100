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

// A walk of a large file gets it in pieces through one small buffer: each piece whole lines (the file's
// last bytes excepted), never ending where a Ctrl-Z would end the file's text, and what the walk is not done
// with comes again at the head of the next piece; a line longer than the buffer grows it.
TEST(PlikDanych, FileReadInPiecesGivesWholeLinesAndWhatIsLeftAgain) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("dane.dat");
    const QByteArray dlugaLinia = QByteArray(100, 'd') + "\r\n";
    const QByteArray dane = "a\r\nbb\n" + dlugaLinia + "\x1a\r\nccc\r\n\x1a  \r\n\r\n";
    ZapiszPlik(plik, dane);
    for (const qsizetype rozmiar : {1, 3, 8, 64, 4096}) {
        SCOPED_TRACE(rozmiar);
        QByteArray zlozone;
        qint64 oczekiwaneOd = 0;
        const qint64 dlugosc = CzytajKawalkami(
            plik,
            [&](QByteArrayView k, qint64 od, bool ostatni) -> qsizetype {
                EXPECT_EQ(od, oczekiwaneOd);
                EXPECT_EQ(k, QByteArrayView(dane).sliced(od, k.size()));
                if (ostatni) {
                    EXPECT_EQ(od + k.size(), dane.size());
                    zlozone += k.toByteArray();
                    return k.size();
                }
                EXPECT_TRUE(k.endsWith('\n')) << k.toByteArray().toStdString();
                EXPECT_EQ(KoniecTekstuPliku(k), k.size());
                // Done with the first line only: the rest must come again.
                const qsizetype linia = k.indexOf('\n') + 1;
                zlozone += k.first(linia).toByteArray();
                oczekiwaneOd += linia;
                return linia;
            },
            rozmiar);
        EXPECT_EQ(dlugosc, dane.size());
        EXPECT_EQ(zlozone, dane);
    }
    EXPECT_EQ(blad([&] {
                  CzytajKawalkami(katalog.filePath("brak.dat"),
                                  [](QByteArrayView, qint64, bool) { return qsizetype(0); });
              }).numer(),
              NrBledu::BrakPliku);
}

// An append planned from a walk in pieces goes after what the walk is done with, on a line of its own, and
// keeps the bytes around that place to tell the file again; a missing file is made whole.
TEST(PlikDanych, AppendPlannedFromAWalkInPiecesGoesWhereTheWalkEnded) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath("dane.dat");
    const auto doKonca = [](const QByteArray& koniec) {
        return [koniec](QByteArrayView k, qint64, bool) {
            const qsizetype i = k.indexOf(koniec);
            return i < 0 ? qsizetype(0) : i + koniec.size();
        };
    };
    const auto nowe = [](qint64, char ostatni) { return QByteArray(ostatni == '\n' ? "" : "|") + "nowe"; };
    ZapiszPlik(plik, Stary + "\r\n\r\n");
    const PlanDopisania plan = PlanujDopisanieZaKawalkami(plik, doKonca("\"drugi\",2\r\n"), nowe, 4);
    EXPECT_EQ(plan.dlugosc, Stary.size() + 4);
    EXPECT_EQ(plan.od, Stary.size());
    EXPECT_EQ(plan.dane, "nowe");
    EXPECT_EQ(plan.przed, Stary);
    EXPECT_EQ(plan.ogon, "\r\n\r\n");
    EXPECT_EQ(DopiszWedlugPlanu(plik, plan), Stary.size());
    EXPECT_EQ(BajtyPliku(plik), Stary + "nowe");

    // The byte the new bytes follow decides how they start.
    ZapiszPlik(plik, Stary.chopped(2));
    EXPECT_EQ(PlanujDopisanieZaKawalkami(plik, doKonca("2"), nowe, 4).dane, "|nowe");

    // Entries another copy appends while the file is walked would be cut away by the append.
    const BladPliku zmieniony = blad([&] {
        PlanujDopisanieZaKawalkami(
            plik,
            [&](QByteArrayView, qint64, bool ostatni) {
                if (ostatni) ZapiszPlik(plik, Stary + Stary);
                return qsizetype(0);
            },
            nowe);
    });
    EXPECT_EQ(zmieniony.numer(), NrBledu::BladDostepu);
    EXPECT_TRUE(zmieniony.opis().contains(QDir::toNativeSeparators(plik)));

    const PlanDopisania nowy = PlanujDopisanieZaKawalkami(katalog.filePath("nowy.dat"), doKonca("x"), nowe);
    EXPECT_EQ(nowy.dlugosc, -1);
    EXPECT_EQ(nowy.dane, "nowe");
    EXPECT_EQ(blad([&] { PlanujDopisanieZaKawalkami(katalog.path(), doKonca("x"), nowe); }).numer(),
              NrBledu::BladDostepu);
}
} // namespace
