/*
 * Checks the PDF output of DrukarkaQt through the Drukarka calls a slip is printed with.
 * DrukujPrzelew prints a short slip. Each test then ends or aborts the document and inspects the
 * file named by plikPdf. Tests cover the landscape page size, breaking onto a second page, a new
 * file for each document, no file after an abort, and false from KoniecDokumentu when the file
 * cannot be written.
 */
#include "shared/platforma/DrukarkaQt.h"
#include "support/WypisQt.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Orientation and font are set before the first text, and Tab places text at character columns.
void DrukujPrzelew(Drukarka& d) {
    d.setOrientation(Orientacja::Pozioma);
    d.setFontName(QStringLiteral("Courier New"));
    d.setFontSize(10);
    d.setFontBold(true);
    d.Tab(3);
    d.Tekst(QStringLiteral("Polecenie przelewu"));
    d.setFontBold(false);
    d.KoniecLinii();
    d.KoniecLinii();
    d.Tab(3);
    d.Tekst(QStringLiteral("Zażółć gęślą jaźń"));
    d.Tab(40);
    d.Tekst(QStringLiteral("1234,56"));
    d.KoniecLinii();
}

// The slips are laid out by character columns: the font must be fixed-pitch.
TEST(DrukarkaQt, CourierNewToCzcionkaStalejSzerokosci) {
    const QFontInfo info(QFont(QStringLiteral("Courier New")));
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    // Pins the fixed-pitch family the system's font setup picks for Courier New, so this depends
    // on the fonts installed.
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Mono"));
}

TEST(DrukarkaQt, BezDrukarkiPiszePdf) {
    QTemporaryDir folder;
    DrukarkaQt d(folder.filePath(QStringLiteral("Wydruki")), DrukarkaQt::Cel::Pdf);
    DrukujPrzelew(d);
    for (int i = 0; i < 120; ++i) { // more than a landscape page holds
        d.Tekst(QString::number(i));
        d.KoniecLinii();
    }
    ASSERT_TRUE(d.KoniecDokumentu());

    ASSERT_FALSE(d.plikPdf().isEmpty());
    EXPECT_TRUE(d.plikPdf().startsWith(folder.filePath(QStringLiteral("Wydruki"))));
    QFile pdf(d.plikPdf());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray tresc = pdf.readAll();
    EXPECT_TRUE(tresc.startsWith("%PDF"));
    // "/Type /Pages" matches neither pattern, because 's' follows "/Page". Only page objects are
    // counted.
    EXPECT_GE(tresc.count("/Type /Page\n") + tresc.count("/Type /Page "), 2) << "a second page was expected";
    // A4 landscape: wider than high.
    const auto strona = QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"))
                            .match(QString::fromLatin1(tresc));
    ASSERT_TRUE(strona.hasMatch());
    // A4 is 595 by 842 points, so a width near 842 and a height near 595 mean landscape.
    EXPECT_NEAR(strona.captured(1).toDouble(), 842, 1);
    EXPECT_NEAR(strona.captured(2).toDouble(), 595, 1);
}

TEST(DrukarkaQt, KazdyDokumentWSwoimPliku) {
    QTemporaryDir folder;
    DrukarkaQt d(folder.path(), DrukarkaQt::Cel::Pdf);
    DrukujPrzelew(d);
    ASSERT_TRUE(d.KoniecDokumentu());
    const QString pierwszy = d.plikPdf();
    DrukujPrzelew(d);
    ASSERT_TRUE(d.KoniecDokumentu());
    EXPECT_NE(d.plikPdf(), pierwszy);
    EXPECT_TRUE(QFile::exists(pierwszy));
    EXPECT_TRUE(QFile::exists(d.plikPdf()));
}

TEST(DrukarkaQt, PrzerwanyNieZostawiaPliku) {
    QTemporaryDir folder;
    DrukarkaQt d(folder.path(), DrukarkaQt::Cel::Pdf);
    DrukujPrzelew(d);
    // After an abort there must be neither a file in the folder nor a path reported for one.
    d.Przerwij();
    EXPECT_TRUE(d.plikPdf().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST(DrukarkaQt, NieudanyZapisToBlad) {
    QTemporaryDir folder;
    QFile zajete(folder.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(zajete.open(QIODevice::WriteOnly));
    zajete.close();
    // A file standing where the folder should be: the PDF cannot be written.
    DrukarkaQt d(folder.filePath(QStringLiteral("plik")), DrukarkaQt::Cel::Pdf);
    DrukujPrzelew(d);
    EXPECT_FALSE(d.KoniecDokumentu());
    EXPECT_TRUE(d.plikPdf().isEmpty());
}
} // namespace
