/*
 * Checks the history filter on its own. FiltrHistorii::Utworz builds a filter from the typed short
 * name and two dd-mm-rrrr bounds, or refuses and reports which bound is no date. przepuszcza then
 * decides each record by its short name and an eight-digit yyyymmdd key. The key comes from
 * KluczRekordu or its byte-level twin KluczRekordu1250 for records, and from KluczWpisu or
 * KluczWpisu1250 for print entries. Each table row runs under SCOPED_TRACE, so a failure is named
 * by its case.
 */
#include "history/FiltrHistorii.h"
#include "support/TestMain.h"
#include "transfers/PlikHistorii.h"
#include "transfers/RekordPaczki.h"

#include <gtest/gtest.h>

namespace {
// Each case gives the filter's three typed texts, a record's short name and its date key; an empty
// key is a record with no date. "Wszystkie" in any case selects everything, and a name matches as
// a case-insensitive start of the record's name. The bounds are exclusive: "01-07-2020" rejects
// key 20200701 and passes 20200702, so two equal bounds pass nothing.
TEST(FiltrHistorii, ShortNameAndExclusiveDateBounds) {
    struct {
        const char* opis;
        const char* skrot;
        const char* od;
        const char* doDaty;
        const char* skrotRekordu;
        const char* klucz;
        bool przechodzi;
    } przypadki[] = {
        {"Wszystkie selects everything", "Wszystkie", "", "", "ZURAW", "20200708", true},
        {"in small letters too", "wszystkie", "", "", "ZURAW", "20200708", true},
        {"any text starting with its eight letters", "WSZYSTKIM", "", "", "ZURAW", "", true},
        {"an empty box", "", "", "", "ZURAW", "", true},
        {"a start of the name, any case", "ab", "", "", "ABC", "", true},
        {"a start of the name as stored in small letters", "AB", "", "", "abecadlo", "", true},
        {"another name", "ab", "", "", "ZURAW", "", false},
        {"a shorter start of Wszystkie is a name", "Wszyst", "", "", "ZURAW", "", false},
        {"a start of Wszystkie finds such a name", "Wszyst", "", "", "WSZYSTKO", "", true},
        // A name longer than eight characters counts with its first eight.
        {"a long name typed in full", "ABECADŁO1", "", "", "ABECADŁO1", "", true},
        {"a long name typed in full, the record's cut", "ABECADŁO1", "", "", "ABECADŁO", "", true},
        {"a name longer than the record's", "ABC", "", "", "AB", "", false},
        {"lower bound excludes its own day", "", "01-07-2020", "", "X", "20200701", false},
        {"lower bound passes the next day", "", "01-07-2020", "", "X", "20200702", true},
        {"upper bound excludes its own day", "", "", "31-07-2020", "X", "20200731", false},
        {"upper bound passes the day before", "", "", "31-07-2020", "X", "20200730", true},
        {"both bounds", "", "01-07-2020", "31-07-2020", "X", "20200715", true},
        {"equal bounds let nothing pass", "", "08-07-2020", "08-07-2020", "X", "20200708", false},
        {"a record without a date fails a lower bound", "", "01-07-2020", "", "X", "", false},
        {"a record without a date fails an upper bound", "", "", "31-07-2020", "X", "", false},
        {"name and dates together", "zu", "01-07-2020", "", "ZURAW", "20200601", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The short name goes in as a QString, so UTF-8 literals such as "ABECADŁO1" are converted
        // first; the bounds go in as plain text.
        const auto filtr = FiltrHistorii::Utworz(QString::fromUtf8(p.skrot), p.od, p.doDaty);
        // Every bound in this table is empty or a valid date, so a refused filter means the case
        // itself is broken and the test stops.
        ASSERT_TRUE(filtr);
        EXPECT_EQ(filtr->przepuszcza(QString::fromUtf8(p.skrotRekordu), p.klucz), p.przechodzi);
    }
}

// Each row pairs two bound texts with the bound expected to be refused, or nullopt when the filter
// must be built. A padded " 01-07-2020 " is accepted. A one-digit day, year first, 31 February,
// commas, a word and month 13 are refused.
TEST(FiltrHistorii, BoundThatIsNoDateIsRefusedAndNamed) {
    using G = FiltrHistorii::Granica;
    const struct {
        const char* od;
        const char* doDaty;
        std::optional<G> zla;
    } przypadki[] = {
        {"", "", std::nullopt},         {" 01-07-2020 ", "", std::nullopt}, {"1-7-2020", "", G::Od},
        {"2020-07-01", "", G::Od},      {"31-02-2020", "", G::Od},          {"01,07,2020", "", G::Od},
        {"01-07-2020", "jutro", G::Do}, {"", "01-13-2020", G::Do},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.od) + " / " + p.doDaty);
        // Preset to Od, so a case expecting Do passes only if Utworz really writes the out
        // parameter.
        G zla = G::Od;
        const auto filtr = FiltrHistorii::Utworz("Wszystkie", p.od, p.doDaty, &zla);
        // A filter exists exactly when no bound is expected to be bad.
        EXPECT_EQ(filtr.has_value(), !p.zla.has_value());
        if (p.zla) {
            EXPECT_EQ(zla, *p.zla);
        }
    }
}

// Each row gives a payment date, a due date and the expected key. The payment date wins when it
// reads as a date, year first or day first, with -, . or / and surrounding whitespace trimmed.
// Otherwise the due date gives the key, and the key is empty when neither reads, as with year 0000
// or a one-digit day.
TEST(FiltrHistorii, RecordIsDatedByItsPaymentDateInEitherLayoutElseItsDueDate) {
    const struct {
        const char* zaplata;
        const char* termin;
        const char* klucz;
    } przypadki[] = {
        {"2020-07-08", "2020-07-15", "20200708"},
        {"08-07-2020", "2020-07-15", "20200708"},
        {"08.07.2020", "", "20200708"},
        {"", "2020-07-15", "20200715"},
        {"wczoraj", "15-07-2020", "20200715"},
        {"2020-02-30", "2020-07-15", "20200715"},
        {" 2020/07/08\t", "", "20200708"},
        {"0000-07-08", "", ""},
        {"2020-07-8", "", ""},
        {"", "", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zaplata);
        // Starts from ElementowPaczki empty text items, so only the two date items differ between
        // cases.
        Rekord rekord(ElementowPaczki, Element::Tekst(""));
        rekord[PaczkaDataSplaty] = Element::Tekst(p.zaplata);
        rekord[PaczkaTerminSplaty] = Element::Tekst(p.termin);
        EXPECT_EQ(FiltrHistorii::KluczRekordu(rekord), p.klucz);
        // The list reads the same keys from the file's bytes.
        EXPECT_EQ(FiltrHistorii::KluczRekordu1250(p.zaplata, p.termin), p.klucz);
    }
    // A print entry's key comes from its QDate; the 1250 variant reads the same day from the
    // comma-separated text "31,12,2020".
    EXPECT_EQ(FiltrHistorii::KluczWpisu(ElementyWpisuWydruku({QDate(2020, 12, 31), "ab", "", "1", ""})),
              "20201231");
    EXPECT_EQ(FiltrHistorii::KluczWpisu1250("31,12,2020"), "20201231");
}
} // namespace
