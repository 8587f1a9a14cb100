#include "shared/ProceduryPlikowe.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/ZapisSekwencyjny.h"
#include "support/SkryptOkien.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TEST(ProceduryPlikowe, PlikIstniejeAnswersForFilesOnly) {
    // A folder must not pass for a file: the export would refuse to write a package it never wrote.
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString plik = katalog.filePath(QStringLiteral("Paczka202007_01.dta"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QDir(katalog.path()).mkdir(QStringLiteral("Paczki")));

    EXPECT_EQ(PlikIstnieje(plik), "tak");
    EXPECT_EQ(PlikIstnieje(katalog.filePath(QStringLiteral("Paczki"))), "nie");
    EXPECT_EQ(PlikIstnieje(katalog.path()), "nie");
    EXPECT_EQ(PlikIstnieje(katalog.filePath(QStringLiteral("brak.dta"))), "nie");
    EXPECT_EQ(PlikIstnieje(QString()), "nie");
}

TEST(ProceduryPlikowe, CzyscNumerKontaCleansOnlyLongTexts) {
    struct {
        const char* wejscie;
        const char* wynik;
    } przypadki[] = {
        {"12 3456 7890 1234 5678 9012 3456", "12345678901234567890123456"},     // 32 characters, six blanks
        {"12-3456-7890-1234-5678-9012-3456", "12345678901234567890123456"},     // dashes
        {"  12 3456-7890 1234 5678 9012 3456  ", "12345678901234567890123456"}, // outer blanks too
        {"12345678901234567890123456", "12345678901234567890123456"},
        {" 1234-5678 9012 345678 ", "1234-5678 9012 345678"}, // 23 characters: only the outer blanks go
        {"  1234-5678 9012  ", "1234-5678 9012"},
        {"", ""},
        {" 123456789012345678901234", "123456789012345678901234"},  // 25 characters: short, trimmed
        {" 123456789012345678901-234", "123456789012345678901234"}, // 26 before trimming: long
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        QString konto = QString::fromUtf8(p.wejscie);
        CzyscNumerKonta(konto);
        EXPECT_EQ(konto, QString::fromUtf8(p.wynik));
    }
}

TEST(ProceduryPlikowe, ScisnijNumerKontaCompactsLongTextsAndEmptiesTheArgument) {
    struct {
        const char* wejscie;
        const char* wynik;
    } przypadki[] = {
        {"12 3456 7890 1234 5678 901", "12 3456 7890 1234 5678 901"}, // 26 characters: unchanged
        {"12345678901234567890123456", "12345678901234567890123456"},
        {"12 3456 7890 1234 5678 9012 3456", "12345678901234567890123456"},
        {"12-3456-7890-1234-5678-9012-3456", "12-3456-7890-1234-5678-9012-3456"}, // dashes stay
        {"1 345678901234567890123456", "1 345678901234567890123456"},             // 26: unchanged
        {"1 3456789012345678901234567", "13456789012345678901234567"},            // 27: compacted
        {"", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        QString konto = QString::fromUtf8(p.wejscie);
        EXPECT_EQ(ScisnijNumerKonta(konto), QString::fromUtf8(p.wynik));
        EXPECT_TRUE(konto.isEmpty());
    }
}

TEST(ProceduryPlikowe, ScisnijNumerKontaKeepsAnOverLongAccountOverLong) {
    // Dropping everything after the 33rd character would bring a 40-character account back short enough to
    // pass the payments window's check of at most 33 characters.
    QString konto = QStringLiteral("12 3456 7890 1234 5678 9012 3456 7890 12"); // 40 characters, 32 digits
    ASSERT_EQ(konto.size(), 40);
    const QString wynik = ScisnijNumerKonta(konto);
    EXPECT_EQ(wynik, "12345678901234567890123456789012");
    QString dluzsze = QStringLiteral("1234567890 1234567890 1234567890 1234"); // 37 characters, 34 digits
    EXPECT_EQ(ScisnijNumerKonta(dluzsze).size(), 34);
}

TEST(ProceduryPlikowe, KomunikatBleduShowsTheTwoFileMessages) {
    struct {
        int numer;
        const char* tresc;
    } przypadki[] = {{53, "Brak zbioru !"}, {5, "Juz nie ma co usuwać !"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numer);
        SkryptOkien okna;
        okna.komunikat(QString::fromUtf8(p.tresc))
            .ikona(Ikona::Krytyczna)
            .przyciski(Przyciski::OK)
            .tytul(QStringLiteral("Błąd"));
        KomunikatBledu(p.numer);
        okna.sprawdzWszystkie();
    }
}

// A damaged file was reported as "Błąd nr 62 w linii 12" with the step of the operation, and the damaged
// line only after it: two line numbers in one box, the file's line the second. Any other failure showed a
// step number alone ("Błąd nr 75 w linii 13"), with no file and nothing to do: it names the file and says
// what to do, and the step number stays only for what the program cannot explain.
TEST(ProceduryPlikowe, EveryFileFailureNamesItsFileAndWhatToDoAndOnlyTheUnknownItsStep) {
    const QString plik = QStringLiteral("dane/kontrah.dta");
    const QString wLinii =
        QStringLiteral("Błąd nr 62 w linii %1 pliku dane/kontrah.dta - popraw plik w tej linii !");
    const struct {
        const char* opis;
        BladPliku blad;
        QString tresc;
    } przypadki[] = {
        {"quote inside a quoted text",
         BladOdczytu(RozbierzRekordy("\"a\",1\r\n\"b \"c\" d\",2\r\n", 2), plik), wLinii.arg(2)},
        {"record cut short", BladOdczytu(RozbierzRekordy("\"a\",1\r\n\"b\",2\r\n\"c\"\r\n", 2), plik),
         wLinii.arg(3)},
        {"no access", BladPliku(NrBledu::BladDostepu, plik),
         QStringLiteral("Program nie ma dostępu do pliku dane/kontrah.dta: plik albo jego folder jest tylko do "
                        "odczytu, brak do nich prawa albo plik jest otwarty w innym programie - sprawdź to i "
                        "spróbuj ponownie.")},
        {"no access, the file layer's own words",
         BladPliku(NrBledu::BladDostepu, plik, QStringLiteral("Folder dane jest dowiązaniem.")),
         QStringLiteral("Folder dane jest dowiązaniem.")},
        {"full disk, with the file layer's words",
         BladPliku(NrBledu::PelnyDysk, plik, QStringLiteral("Zapis przerwano.")),
         QStringLiteral("Na dysku z plikiem dane/kontrah.dta zabrakło miejsca - zwolnij na nim miejsce i spróbuj "
                        "ponownie.\nZapis przerwano.")},
        {"missing file", BladPliku(NrBledu::BrakPliku, plik),
         QStringLiteral("Brak pliku dane/kontrah.dta - sprawdź, czy nie został przeniesiony albo usunięty.")},
        {"missing folder", BladPliku(NrBledu::BrakSciezki, plik),
         QStringLiteral("Brak folderu dane - sprawdź, czy folder jest dostępny i czy nie zmienił nazwy.")},
        {"name taken", BladPliku(NrBledu::PlikJuzIstnieje, plik),
         QStringLiteral("Plik dane/kontrah.dta już istnieje - program go nie nadpisze.")},
        {"open elsewhere", BladPliku(NrBledu::PlikJuzOtwarty, plik),
         QStringLiteral("Plik dane/kontrah.dta jest otwarty w innym programie - zamknij go i spróbuj ponownie.")},
        {"file too large", BladOdczytu(NrBledu::ZaDuzyPlik, 0, plik), QStringLiteral(" Błąd nr 7 w linii 12")},
        // Damage without its line may be a file shorter than a window shows: only its own words can say.
        {"past the end, no words", BladPliku(NrBledu::KoniecPliku, plik), QStringLiteral(" Błąd nr 62 w linii 12")},
        {"past the end, its words", BladPliku(NrBledu::KoniecPliku, plik, QStringLiteral("Pokaż paczkę ponownie.")),
         QStringLiteral("Pokaż paczkę ponownie.")},
        {"no file named", BladPliku(NrBledu::PelnyDysk, QString()), QStringLiteral(" Błąd nr 61 w linii 12")},
        {"a number of no file", BladPliku(NrBledu::Przepelnienie, plik), QStringLiteral(" Błąd nr 6 w linii 12")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(TrescBledu(p.blad, 12), p.tresc);
    }
}

TEST(ProceduryPlikowe, KomunikatBleduShowsNothingForOtherErrors) {
    for (int numer : {76, 62, 55, 13, 0}) {
        SCOPED_TRACE(numer);
        SkryptOkien okna; // any box fails the test
        KomunikatBledu(numer);
        okna.sprawdzWszystkie();
        EXPECT_TRUE(okna.pokazane().empty());
    }
}
} // namespace
