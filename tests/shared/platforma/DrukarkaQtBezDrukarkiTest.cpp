#include "shared/platforma/DrukarkaQt.h"
#include "support/SkryptOkien.h"
#include "support/WypisQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void Linie(Drukarka& d, int tekstu, int pustych) {
    d.setOrientation(Orientacja::Pozioma);
    d.setFontSize(12);
    for (int i = 0; i < tekstu; ++i) {
        d.Tekst(QStringLiteral("wiersz %1").arg(i + 1));
        d.KoniecLinii();
    }
    for (int i = 0; i < pustych; ++i) {
        d.Spc(3); // blanks only: nothing to see
        d.KoniecLinii();
    }
}

int Stron(const QString& pdf) {
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray tresc = f.readAll();
    return int(tresc.count("/Type /Page\n") + tresc.count("/Type /Page "));
}

// Without a printer the page goes to a PDF in the data folder of the moment, and the user is told where.
TEST(DrukarkaQtBezDrukarki, PdfInTheCurrentFolderAndItsPathShown) {
    QTemporaryDir katalog;
    QString folder = katalog.filePath(QStringLiteral("pierwszy"));
    SkryptOkien okna;
    DrukarkaQt d([&folder] { return folder; }, DrukarkaQt::Cel::DomyslnaDrukarka, [] { return false; });
    for (const char* nazwa : {"pierwszy", "drugi"}) {
        SCOPED_TRACE(nazwa);
        folder = katalog.filePath(QString::fromLatin1(nazwa));
        Linie(d, 2, 0);
        okna.komunikatZawierajacy(QStringLiteral("Brak drukarki - wydruk zapisano w pliku:"))
            .ikona(Ikona::Informacja)
            .tytul(QStringLiteral("Wydruk do pliku"));
        ASSERT_TRUE(d.KoniecDokumentu());
        okna.sprawdzWszystkie();
        EXPECT_EQ(QFileInfo(d.plikPdf()).absolutePath(), folder);
        EXPECT_TRUE(okna.pokazane().back().tresc().endsWith(QDir::toNativeSeparators(d.plikPdf())));
    }
}

// A PDF asked for as such is no stand-in for a printer: nothing to tell.
TEST(DrukarkaQtBezDrukarki, AskedForPdfSaysNothing) {
    QTemporaryDir katalog;
    SkryptOkien okna;
    DrukarkaQt d(katalog.path(), DrukarkaQt::Cel::Pdf);
    Linie(d, 2, 0);
    ASSERT_TRUE(d.KoniecDokumentu());
    EXPECT_TRUE(okna.pokazane().empty());
}

// Spacing at the foot of a page starts no empty page of its own; the next line with text does.
TEST(DrukarkaQtBezDrukarki, SpacingAtThePageFootStartsNoPage) {
    QTemporaryDir katalog;
    DrukarkaQt d(katalog.path(), DrukarkaQt::Cel::Pdf);
    Linie(d, 40, 20);
    ASSERT_TRUE(d.KoniecDokumentu());
    EXPECT_EQ(Stron(d.plikPdf()), 1);
    Linie(d, 40, 20);
    d.Tekst(QStringLiteral("dalej"));
    ASSERT_TRUE(d.KoniecDokumentu());
    EXPECT_EQ(Stron(d.plikPdf()), 2);
}
} // namespace
