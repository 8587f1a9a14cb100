/*
 * Checks how a long path in a text is fitted to a width. SciezkaWSzerokosci first shrinks each run
 * of five spaces to two. If the text is still too wide, it cuts the path from its left with an
 * ellipsis, keeping the file name. As a last step it cuts the end of the text. EtykietaSciezki is
 * expected to keep its full text while asking for less width than that text needs.
 */
#include "shared/platforma/EtykietaSciezki.h"
#include "support/WypisQt.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// A path cut on the right loses the file name, which is the one part the user reads.
TEST(SciezkaWSzerokosci, KeepsTheFileNameAndCutsThePathOnTheLeft) {
    const QFontMetrics miara(QApplication::font());
    const QString tytul =
        "Zawartość paczki nr /home/firma/Tramel/Paczki/Paczka202612_07.dta     Status Paczki = Otwarta";
    const auto szerokosc = [&](const QString& t) { return miara.horizontalAdvance(t); };

    EXPECT_EQ(SciezkaWSzerokosci(tytul, miara, szerokosc(tytul)), tytul);

    const QString bezOdstepow = QString(tytul).replace("     ", "  ");
    // Shrinking the spaces is tried before any cut, so a width that fits the shrunk text gives
    // exactly that text.
    EXPECT_EQ(SciezkaWSzerokosci(tytul, miara, szerokosc(bezOdstepow)), bezOdstepow);

    const QString pociety = SciezkaWSzerokosci(tytul, miara, szerokosc(bezOdstepow) - 60);
    EXPECT_TRUE(pociety.startsWith("Zawartość paczki nr …")) << pociety.toStdString();
    EXPECT_TRUE(pociety.contains("/Paczka202612_07.dta  Status Paczki = Otwarta")) << pociety.toStdString();

    const QString waski =
        SciezkaWSzerokosci(tytul, miara, szerokosc("Zawartość paczki nr …/Paczka202612_07.dta St"));
    EXPECT_TRUE(waski.startsWith("Zawartość paczki nr …/Paczka202612_07.dta")) << waski.toStdString();
    EXPECT_TRUE(waski.endsWith("…")) << waski.toStdString();
}

TEST(EtykietaSciezki, KeepsTheWholeTextAndNeverWidensItsRow) {
    EtykietaSciezki etykieta;
    const QString sciezka = "/home/firma/Tramel/bardzo/dlugi/folder/danych/DoECorponet";
    etykieta.setText(sciezka);
    EXPECT_EQ(etykieta.text(), sciezka);
    // A minimum width below the text width lets the layout narrow the label instead of widening
    // its row.
    EXPECT_LT(etykieta.minimumSizeHint().width(), etykieta.fontMetrics().horizontalAdvance(sciezka));
}
} // namespace
