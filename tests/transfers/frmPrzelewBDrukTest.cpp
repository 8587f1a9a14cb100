#include "frmPrzelewBTestBaza.h"

#include "shared/platforma/DrukarkaQt.h"
#include "support/DrukarkaTestowa.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <vector>

namespace {
const QString OstrzezenieFirmy = QStringLiteral("Sprawdź czy na włąściwą firmę wpłacasz?");

class frmPrzelewBDrukTest : public frmPrzelewBTestBaza {
  protected:
    DrukarkaTestowa drukarka;

    void SetUp() override {
        frmPrzelewBTestBaza::SetUp();
        okno();
        pole("txtSkrótK")->setText("ZUR");
        pole("txtNazwa1K")->setText(QStringLiteral("Zakład Usług Różnych"));
        pole("txtNazwa2K")->setText(QStringLiteral("Jan Żuraw"));
        pole("txtKODK")->setText("30-001");
        pole("txtAdresK")->setText(QStringLiteral("Kraków"));
        pole("txtUlicaK")->setText(QStringLiteral("Długa"));
        pole("txtNumerDomuK")->setText("12/4");
        pole("txtKontoK")->setText("12345678901234567890123456");
        pole("txtTytulem1")->setText("Faktura 7/2020");
        pole("txtKwotaK")->setText("200");
        pole("txtKwotaBrutto")->setText("246");
    }
    void wybierz(const char* przycisk) { kontrolka<QRadioButton>(QString::fromUtf8(przycisk))->click(); }
    void drukuj() { kontrolka<QPushButton>("cmdDRUKUJ")->click(); }
    bool drukowano(const QString& fragment) const {
        return drukarka.wyslane() > 0 && drukarka.tekst().join('\n').contains(fragment);
    }
};

// The slip follows the kind button selected now: a ZUS transfer chosen after a cash deposit is never
// printed as a deposit, nor a split payment after a tax-office transfer in the tax layout.
TEST_F(frmPrzelewBDrukTest, KindSelectedNowDecidesTheSlip) {
    enum Slip { Zwykly, Skarbowy, Wplata };
    const struct {
        std::vector<const char*> przyciski;
        Slip blankiet;
    } przypadki[] = {
        {{"OpRodzaj1"}, Zwykly},
        {{"opRodzaj2"}, Skarbowy},
        {{"opRodzaj3"}, Wplata},
        {{"opRodzaj3", "opRodzaj4"}, Zwykly},
        {{"opRodzaj2", "opRodzaj5"}, Zwykly},
        {{"opRodzaj3", "OpRodzaj6"}, Zwykly},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.przyciski.front()) + "+" + p.przyciski.back());
        for (const char* przycisk : p.przyciski)
            wybierz(przycisk);
        pole("txtKwotaK")->setText("200");
        if (p.blankiet == Wplata) okna.komunikat(OstrzezenieFirmy);
        drukuj();
        okna.sprawdzWszystkie();
        EXPECT_EQ(drukowano(QStringLiteral("Specyfikacja banknotów")), p.blankiet == Wplata);
        EXPECT_EQ(drukowano(QStringLiteral("1 2 3 4 5 6 3 2 1 8")), p.blankiet == Skarbowy);
        EXPECT_EQ(drukowano(QStringLiteral("*246**********")), p.blankiet != Wplata);
    }
}

// The button reads the boxes as they stand: the slip shows the gross and the current company, the
// entry lands in the company's history file.
TEST_F(frmPrzelewBDrukTest, ButtonPrintsTheBoxesAndRecordsThePrint) {
    drukuj();
    ASSERT_EQ(drukarka.wyslane(), 1);
    EXPECT_EQ(drukarka.tekstLinii(1), QStringLiteral("ZAKŁAD USŁUG RÓŻNYCH JAN ŻURAW").leftJustified(57) +
                                          QStringLiteral("ZAKŁAD USŁUG RÓŻNYCH JAN ŻURAW").leftJustified(50));
    EXPECT_TRUE(drukarka.tekstLinii(12).startsWith("NAZWA FIRMA "));
    EXPECT_EQ(bajty(tu("FIRMA.dat")), "\"08,07,2020\"\r\n\"ZUR_____\"\r\n\"12345678901234567890123456\"\r\n"
                                      "\"246\"\r\n\"Faktura 7/2020                        |          \"\r\n");
}

// The button sent the slip to the printer before the history was checked, then said only " Błąd nr 62 w
// linii 8", and it wrote its entry behind an amount paid the list cannot count: now a history damaged
// anywhere refuses the slip unprinted, naming the file and the line.
TEST_F(frmPrzelewBDrukTest, DamagedHistoryRefusesThePrintNamingFileAndLine) {
    for (const HistoriaUszkodzona& p : HistorieUszkodzoneWysoko() + HistorieZNieczytelnaKwota()) {
        SCOPED_TRACE(p.opis);
        zapisz("FIRMA.dat", p.dane);
        okna.komunikatZawierajacy(QStringLiteral("Błąd nr 13 w linii %1 pliku %2\n")
                                      .arg(p.linia)
                                      .arg(QDir::toNativeSeparators(tu("FIRMA.dat"))))
            .ikona(Ikona::Krytyczna)
            .tytul("Uszkodzony plik historii");
        drukuj();
        okna.sprawdzWszystkie();
        EXPECT_EQ(drukarka.wyslane(), 0);
        EXPECT_EQ(bajty(tu("FIRMA.dat")), p.dane);
    }
}

// The deposit takes the banknote boxes and labels the window counted.
TEST_F(frmPrzelewBDrukTest, DepositTakesTheBanknotes) {
    wybierz("opRodzaj3");
    pole("txtSkrótK")->setText("FIRMA");
    pole("txt20zl")->setText("4");
    pole("txt200zl")->setText("9");
    drukuj();
    ASSERT_EQ(drukarka.wyslane(), 1);
    EXPECT_TRUE(drukowano(QStringLiteral("    1zł *     =    0 ||    20zł *    4*    80     ")));
    EXPECT_TRUE(drukowano(QStringLiteral("Razem :     szt= 13     Ogólem = 1880 złotych")));
    EXPECT_TRUE(drukowano(QStringLiteral("*1880**********")));
}

// What a poppler tool prints about a PDF.
QString Wyjscie(const QString& narzedzie, const QStringList& argumenty) {
    QProcess p;
    p.start(narzedzie, argumenty);
    if (!p.waitForFinished() || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return narzedzie + QStringLiteral(" failed");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A field of `pdfinfo`, by its name.
QString PoleInfo(const QString& pdf, const QString& pole) {
    const QRegularExpression wzor(QStringLiteral("^%1:\\s*(.*)$").arg(pole),
                                  QRegularExpression::MultilineOption);
    return wzor.match(Wyjscie(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// The dark pixels of each quarter of the page image: top left, top right, bottom left, bottom right.
std::array<int, 4> Tusz(const QImage& obraz) {
    std::array<int, 4> wynik{};
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (qGray(obraz.pixel(x, y)) < 128)
                ++wynik[size_t((y >= obraz.height() / 2) * 2 + (x >= obraz.width() / 2))];
    return wynik;
}

// The slips through the real printer layer, into PDF in the data folder: each is one landscape page in a
// Courier-metric font with text in all four quarters (four copies; the deposit's two copies, its third
// and the banknote list), also the tallest deposit page with its words on two lines.
TEST_F(frmPrzelewBDrukTest, SlipsRenderOnOneLandscapePage) {
    Zm().RodzajDrukarki = "A"; // the tallest page of each slip
    DrukarkaQt pdf([this] { return katalog.path(); }, DrukarkaQt::Cel::Pdf);
    Drukarka* poprzednia = UstawDrukarke(&pdf);
    const struct {
        const char* opis;
        std::function<void()> ustaw;
    } przypadki[] = {
        {"transfer", [] {}},
        {"tax office",
         [this] {
             wybierz("opRodzaj2");
             pole("txtNrOkresu")->setText("06");
         }},
        {"deposit",
         [this] {
             wybierz("opRodzaj3");
             pole("txtSkrótK")->setText("FIRMA");
             for (const char* n : {"txt1zl", "txt20zl", "txt100zl", "txt200zl"})
                 pole(n)->setText("9");
         }},
        {"deposit in long words",
         [this] {
             for (const char* n : {"txt1zl", "txt20zl", "txt100zl", "txt200zl"})
                 pole(n)->setText("");
             pole("txtKwotaK")->setText("999999,99");
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.ustaw();
        drukuj();
        okna.sprawdzWszystkie();
        const QString plik = pdf.plikPdf();
        ASSERT_FALSE(plik.isEmpty());
        EXPECT_EQ(QFileInfo(plik).absolutePath(), QFileInfo(katalog.path()).absoluteFilePath());
        EXPECT_EQ(PoleInfo(plik, "Pages"), "1");
        EXPECT_TRUE(PoleInfo(plik, "Page size").startsWith("842 x 595 pts"))
            << PoleInfo(plik, "Page size").toStdString();
        EXPECT_TRUE(PoleInfo(plik, "Page size").contains("A4"));

        EXPECT_TRUE(Wyjscie(QStringLiteral("pdffonts"), {plik}).contains("LiberationMono"));

        const QString png = plik.chopped(4);
        Wyjscie(QStringLiteral("pdftoppm"), {"-r", "40", "-png", "-singlefile", plik, png});
        const QImage obraz(png + ".png");
        ASSERT_FALSE(obraz.isNull());
        EXPECT_GT(obraz.width(), obraz.height());
        for (int tusz : Tusz(obraz))
            EXPECT_GT(tusz, 200);
    }
    UstawDrukarke(poprzednia);
}
} // namespace
