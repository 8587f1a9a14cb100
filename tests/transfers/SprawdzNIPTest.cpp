/*
 * Checks SprawdzNIP, which turns a typed tax number into a verdict, a message, a message-box title
 * and an icon. Only the four texts at the top are expected, and the one that comes out shows which
 * check stopped the number: separator, length, or checksum and characters.
 */
#include "transfers/SprawdzNIP.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {
const QString ZeSpacjami = "Nip napisany ze spacjami ";
const QString ZlaDlugosc = "Nip nie wpisany lub zła ilość znaków ";
const QString Bledny = "Wpisany numer NIP jest błędny !! , lub napisany ze spacjami";
const QString Dobry = "Wpisany numer NIP jest OK ";

struct Nip {
    const char* nip;
    // Bound by reference to one of the texts above, so its address tells which text a case
    // expects.
    const QString& komunikat;
};

TEST(SprawdzNIPTest, EachNipGetsItsMessage) {
    // "1234563218" passes and "1234563219" fails although only the last digit differs, so that
    // digit is checked against the other nine.
    const Nip przypadki[] = {
        {"1234563218", Dobry},
        {"5260250274", Dobry},
        {"0000000000", Dobry},
        {"1234563219", Bledny},
        // The separator in third place is named before the length is looked at.
        {"12-3456789", ZeSpacjami},
        {"12 3456789", ZeSpacjami},
        {"12-345-67-89", ZeSpacjami},
        {"123-456-78-90", ZlaDlugosc},
        {"", ZlaDlugosc},
        {"12", ZlaDlugosc},
        {"123456321", ZlaDlugosc},
        {"12345632180", ZlaDlugosc},
        // The nine digits give 10 modulo 11, which no check digit can equal.
        {"9000000000", Bledny},
        {"9000000001", Bledny},
    };
    for (const Nip& p : przypadki) {
        SCOPED_TRACE(p.nip);
        const WynikNIP w = SprawdzNIP(QString::fromUtf8(p.nip));
        EXPECT_EQ(w.komunikat, p.komunikat);
        // A row is expected to be valid only when it is bound to Dobry itself, compared by address
        // and not by text.
        EXPECT_EQ(w.poprawny, &p.komunikat == &Dobry);
    }
}

// The old check read every non-digit as 0, so "A234563218"-like texts could pass the checksum.
TEST(SprawdzNIPTest, NonDigitAmongTheTenIsAWrongNip) {
    // Letters, an inner space or dash, a letter l in place of a 1 and digits of another script all
    // fail as a wrong number, not as a length or separator error.
    for (const char* nip :
         {"PL12345632", "123456321A", "1234 63218", "1234-63218", "12345632l8", "١٢٣٤٥٦٣٢١٨"}) {
        SCOPED_TRACE(nip);
        const WynikNIP w = SprawdzNIP(QString::fromUtf8(nip));
        EXPECT_FALSE(w.poprawny);
        EXPECT_EQ(w.komunikat, Bledny);
        // Checksum-type failures carry the double exclamation title; the format failures in the
        // next test carry a single one.
        EXPECT_EQ(w.tytul, "Popraw !!");
    }
}

TEST(SprawdzNIPTest, MessageBoxesHaveTheirTitlesAndIcons) {
    const struct {
        const char* nip;
        const char* tytul;
        Ikona ikona;
    } przypadki[] = {
        {"1234563218", "OK !!", Ikona::Informacja},
        {"1234563219", "Popraw !!", Ikona::Krytyczna},
        {"12-3456789", "Popraw !", Ikona::Krytyczna},
        {"", "Popraw !", Ikona::Krytyczna},
    };
    // Only an accepted number gets the information icon; every refusal shown here is critical.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nip);
        const WynikNIP w = SprawdzNIP(QString::fromUtf8(p.nip));
        EXPECT_EQ(w.tytul, QString::fromUtf8(p.tytul));
        EXPECT_EQ(w.ikona, p.ikona);
    }
}
} // namespace
