#include "frmPrzelewBTestBaza.h"

#include "shared/platforma/Siatka.h"
#include "support/PlikiTestowe.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
using frmPrzelewBPoprawkiTest = frmPrzelewBTestBaza;

// A stale gross would be stored with the transfer: at VAT "0" the gross is the amount, whichever box
// changed last.
TEST_F(frmPrzelewBPoprawkiTest, GrossFollowsTheAmountOnceTheVatIsZero) {
    okno();
    pole("txtKwotaK")->setText("100");
    pole("txtVat")->setText("23");
    QTest::keyClick(pole("txtVat"), Qt::Key_Return);
    EXPECT_EQ(pole("txtKwotaBrutto")->text(), "123");
    pole("txtVat")->setText("0");
    EXPECT_EQ(pole("txtKwotaBrutto")->text(), "100");
    pole("txtKwotaK")->setText("250,5");
    EXPECT_EQ(pole("txtKwotaBrutto")->text(), "250,5");
}

// After "&Zmnień" the month label must name the month listed, not the month of the load; another year
// and a one-digit month name their own files.
TEST_F(frmPrzelewBPoprawkiTest, ChangingTheMonthListsItAndNamesIt) {
    QByteArray b;
    for (int m = 1; m <= 12; ++m)
        b += m == 3 ? QByteArray("3,1,1,1,2,\"c\"\r\n") : QByteArray::number(m) + ",0,0,0,0,\"c\"\r\n";
    zapisz("NumP19.dat", b);
    kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka201903_01.dta");
    okno();
    pole("txtROKA")->setText("2019");
    pole("txtMiesiac")->setText("3");
    kontrolka<QPushButton>("cmdZmien")->click();
    Siatka* lista = kontrolka<Siatka>("MSFlexGrid2");
    ASSERT_EQ(lista->Rows(), 2);
    EXPECT_EQ(kontrolka<QLabel>("Label34")->text(), "3");
    EXPECT_TRUE(Zm().SciezkaPaczki.endsWith("Paczka201903_01.dta"));
}

// The caption names the sender's own debit account, never another account of the file's first record.
TEST_F(frmPrzelewBPoprawkiTest, CaptionShowsTheCurrentDebitAccount) {
    Zm().KontoFirmy = Zm().KontoFirmy2;
    okno();
    EXPECT_EQ(okno().windowTitle(),
              "Przelew z FIRMA Nr konta 22223333444455556666777788 Data przelewu 08-07-2020");
}
} // namespace

namespace {
// A package file cut short keeps its complete records on the list, and the user hears of it once each
// time the list is built, so that its total is never taken as whole in silence; the box named the files
// beside the step's number, without the damaged lines.
TEST_F(frmPrzelewBPoprawkiTest, CutPackageIsListedAndReportedOncePerList) {
    QByteArray b;
    for (int m = 1; m <= 12; ++m)
        b += m == 7 ? QByteArray("7,1,2,1,4,\"c\"\r\n") : QByteArray::number(m) + ",0,0,0,0,\"c\"\r\n";
    zapisz("NumP20.dat", b);
    const QByteArray pelna = BajtyPliku(Fixture("transfers/paczka_mieszana.dta"));
    zapisz("Paczki/Paczka202007_01.dta", pelna.chopped(10));
    zapisz("Paczki/Paczka202007_02.dta", pelna.chopped(10));
    const int linia = LiniaWPliku(pelna, pelna.size() - 10);
    const QString komunikat =
        QStringLiteral("Suma paczki obejmuje tylko jej pełne rekordy: Błąd nr 62 w linii %1 "
                       "pliku %2 - popraw plik w tej linii !");
    const QString oba = komunikat.arg(linia).arg(QDir::toNativeSeparators(tu("Paczki/Paczka202007_01.dta"))) +
                        "\n" +
                        komunikat.arg(linia).arg(QDir::toNativeSeparators(tu("Paczki/Paczka202007_02.dta")));
    okna.komunikat(oba).ikona(Ikona::Wykrzyknik);
    okno();
    okna.sprawdzWszystkie();
    EXPECT_EQ(kontrolka<Siatka>("MSFlexGrid2")->Rows(), 3);
    okna.komunikat(oba);
    kontrolka<QPushButton>("cmdZmien")->click();
    okna.sprawdzWszystkie();
}
} // namespace
