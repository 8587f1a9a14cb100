#include "frmPrzelewBTestBaza.h"

#include "contractors/PlikKontrahentow.h"
#include "contractors/RejestryPrzesuniete.h"
#include "contractors/frmFirmaKontrahenta.h"
#include "contractors/frmKontrahenci.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString Rejestr = QStringLiteral("kontrah.dta");
const QString Szukaj = QStringLiteral("Wprowadź szukany Skrót nazwy");
const QString Zapisano = QStringLiteral("Zmiany wprowadzono !");

class frmPrzelewBKontrahentTest : public frmPrzelewBTestBaza {
  protected:
    void SetUp() override {
        frmPrzelewBTestBaza::SetUp();
        kopiuj("contractors/kontrah_baza.dta", Rejestr);
        okno();
    }
    void klik(const char* nazwa) { kontrolka<QPushButton>(QString::fromUtf8(nazwa))->click(); }
    QString tekst(const char* nazwa) { return pole(QString::fromUtf8(nazwa))->text(); }
    void ustaw(const char* nazwa, const QString& t) { pole(QString::fromUtf8(nazwa))->setText(t); }
    void znajdz(const QString& szukany) {
        okna.zapytanie(Szukaj).tytul("Poszukiwanie rekordu").wpisz(szukany);
        klik("cmdZnajdź");
    }
};

// "mada" is the end of the short name ADAM followed by the start of the name Adamski: only the short name
// and the name joined hold it, and the first contractor holding it wins.
TEST_F(frmPrzelewBKontrahentTest, SearchMatchesAcrossTheJointOfShortNameAndName) {
    znajdz("mada");
    EXPECT_EQ(tekst("txtNazwa1K"), "Adamski");
    EXPECT_EQ(tekst("txtNrKol"), "2");
    EXPECT_EQ(tekst("txtVat"), "0"); // stored as nothing
    EXPECT_EQ(tekst("txtKwotaBrutto"), "50,5");
    EXPECT_EQ(tekst("txtPoczta"), "Kraków");
    EXPECT_EQ(tekst("txtNrLok"), "2");
    EXPECT_EQ(tekst("txtTelefon"), "123");
    EXPECT_EQ(Zm().KontrWybrany, "2");
    EXPECT_EQ(kontrolka<QLabel>("lbNazwaFirmy")->text(), "ADAM");

    znajdz("urAW");
    EXPECT_EQ(tekst("txtNazwa1K"), "Żuraw");
    EXPECT_EQ(tekst("txtKwotaBrutto"), "123");
    EXPECT_EQ(tekst("txtTytulem1"), "FAKTURA 1");
    EXPECT_EQ(tekst("txtKontoK"), "12345678901234567890123456");
}

TEST_F(frmPrzelewBKontrahentTest, SearchWithoutMatchOpensTheCardAndForgetsTheContractor) {
    znajdz("ZURAW");
    okna.zapytanie(Szukaj).wpisz("nikt");
    okna.komunikat("Nie znaleziono rekordu o tym skrócie").ikona(Ikona::Wykrzyknik).tytul("Tramel");
    klik("cmdZnajdź");
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());
    EXPECT_EQ(Zm().TrybKarty, 4);
    EXPECT_EQ(Zm().KontrWybrany, "");

    // The window still shows Żuraw, but no longer stands for a record of the register.
    okna.komunikatZawierajacy("Nic nie zapisano").ikona(Ikona::Wykrzyknik);
    klik("cmdZmianyK");
    EXPECT_EQ(bajty(tu(Rejestr)), bajty(Fixture("contractors/kontrah_baza.dta")));

    okna.zapytanie(Szukaj).anuluj();
    klik("cmdZnajdź");
}

// A cut or missing register filled the window from the records before the cut or opened the card for a
// contractor the register may already hold. A damaged one was then told with the step's number beside the
// damaged line's ("w linii 3" and "w linii 88" in one box).
TEST_F(frmPrzelewBKontrahentTest, SearchStopsOnAMissingOrDamagedRegisterNamingIt) {
    const QByteArray baza = bajty(Fixture("contractors/kontrah_baza.dta"));
    QByteArray cytat = baza;
    cytat.insert(cytat.indexOf("\"Adamski\"") + 4, "\"x\" ");
    const QString plik = QDir::toNativeSeparators(tu(Rejestr));
    const struct {
        const char* opis;
        std::optional<QByteArray> rejestr; // nullopt: no register
        QString komunikat;
    } przypadki[] = {
        // The fourth record, from line 88, loses its last item.
        {"cut", baza.left(baza.lastIndexOf("\r\n\"")),
         "Błąd nr 62 w linii 88 pliku " + plik + " - popraw plik w tej linii !"},
        {"quote inside a quoted text", cytat,
         "Błąd nr 62 w linii 31 pliku " + plik + " - popraw plik w tej linii !"},
        {"missing", std::nullopt, "Brak zbioru !\n" + plik},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        QFile::remove(tu(Rejestr));
        if (p.rejestr) zapisz(Rejestr, *p.rejestr);
        okna.zapytanie(Szukaj).wpisz("zuraw"); // the first record, whole in the cut register
        okna.komunikat(p.komunikat).ikona(Ikona::Krytyczna);
        klik("cmdZnajdź");
        okna.sprawdzWszystkie();
        EXPECT_EQ(tekst("txtNazwa1K"), "");
        EXPECT_FALSE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());
        EXPECT_EQ(QFile::exists(tu(Rejestr)), p.rejestr.has_value());
    }
}

// The contractor's save into a register damaged since it was read was refused as "Błąd nr 62 w linii 3"; into
// one shifted by a stray or missing line it was written, making the shift permanent.
TEST_F(frmPrzelewBKontrahentTest, SaveIntoADamagedRegisterNamesItsFileAndLine) {
    QByteArray cytat = bajty(Fixture("contractors/kontrah_baza.dta"));
    cytat.insert(cytat.indexOf("\"Adamski\"") + 4, "\"x\" ");
    struct Uszkodzony {
        const char* opis;
        QByteArray rejestr;
        int linia;
        int numer = 62;
    };
    QList<Uszkodzony> rejestry{{"quote inside a quoted text", cytat, 31}};
    for (const RejestrPrzesuniety& r : RejestryPrzesuniete())
        rejestry.append({r.opis, r.dane, r.linia, 13});
    for (const Uszkodzony& u : rejestry) {
        SCOPED_TRACE(u.opis);
        // The contractor found in the register whole, whose record the save rewrites.
        zapisz(Rejestr, RejestrDziewieciu());
        znajdz("adam");
        zapisz(Rejestr, u.rejestr);
        okna.komunikat(QStringLiteral("Błąd nr %1 w linii %2 pliku ").arg(u.numer).arg(u.linia) +
                       QDir::toNativeSeparators(tu(Rejestr)) + " - popraw plik w tej linii !")
            .ikona(Ikona::Krytyczna);
        klik("cmdZmianyK");
        okna.sprawdzWszystkie();
        EXPECT_EQ(bajty(tu(Rejestr)), u.rejestr);
    }
}

TEST_F(frmPrzelewBKontrahentTest, SaveWritesTheTransferIntoTheContractorsRecordOnce) {
    znajdz("zuraw");
    ustaw("txtNazwa1K", "Żuraw S.A.");
    ustaw("txtTytulem1", "Faktura 7");
    ustaw("txtKwotaK", "12.50");
    ustaw("txtVat", "8");
    okna.komunikat(Zapisano).ikona(Ikona::Informacja).tytul(" Zapis");
    klik("cmdZmianyK");
    EXPECT_EQ(bajty(tu(Rejestr)), bajty(Fixture("contractors/kontrah_zapis_z_przelewu.dta")));
    EXPECT_EQ(tekst("txtTytulem1"), "NRID=K1 Faktura 7");
    EXPECT_EQ(tekst("txtKwotaK"), "12,50");

    // Saved again, the title keeps its one prefix.
    okna.komunikat(Zapisano);
    klik("cmdZmianyK");
    EXPECT_EQ(bajty(tu(Rejestr)), bajty(Fixture("contractors/kontrah_zapis_z_przelewu.dta")));
    EXPECT_EQ(tekst("txtTytulem1"), "NRID=K1 Faktura 7");
}

// "µ" in the title or the short name went into the register as the Greek "Μ", and the save was refused.
TEST_F(frmPrzelewBKontrahentTest, SaveKeepsAMicroSignTheCodePageHasNoCapitalFor) {
    znajdz("zuraw");
    ustaw("txtTytulem1", "5 µm folii");
    ustaw("txtSkrótK", "µz");
    okna.komunikat(Zapisano);
    klik("cmdZmianyK");
    okna.sprawdzWszystkie();
    EXPECT_EQ(tekst("txtSkrótK"), "µZ");
    const Kontrahent k(CalyRejestr(tu(Rejestr)).first());
    EXPECT_EQ(k[PoleK::Skrot], "µZ");
    EXPECT_EQ(k[PoleK::Tytul].trimmed(), "NRID=K1 5 µM FOLII");
}

TEST_F(frmPrzelewBKontrahentTest, SaveRefusesAnUnfinishedSumOrAContractorChangedSinceItWasRead) {
    znajdz("zuraw");
    ustaw("txtKwotaK", "12+5");
    okna.komunikat(" Żle wpisana kwota przelewu - popraw !").ikona(Ikona::Krytyczna).tytul("Błąd");
    klik("cmdZmianyK");
    ustaw("txtKwotaK", "17");

    // Another window sorted the register: record 1 is now another contractor.
    kopiuj("contractors/kontrah_po_sortowaniu.dta", Rejestr);
    okna.komunikatZawierajacy("nic nie zapisano");
    klik("cmdZmianyK");
    EXPECT_EQ(bajty(tu(Rejestr)), bajty(Fixture("contractors/kontrah_po_sortowaniu.dta")));
}

TEST_F(frmPrzelewBKontrahentTest, AddOpensTheCardForANewContractorAndPreviewTheList) {
    Zm().WybranyWiersz = 3;
    klik("cmdDodaj");
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmFirmaKontrahenta>());
    EXPECT_EQ(Zm().TrybKarty, 4);
    EXPECT_TRUE(RejestrOkien::Okno<frmFirmaKontrahenta>().isVisible());

    // The card loaded the list unseen; the button shows it read afresh.
    ASSERT_TRUE(RejestrOkien::CzyZaladowane<frmKontrahenci>());
    EXPECT_FALSE(RejestrOkien::Okno<frmKontrahenci>().isVisible());
    klik("cmdPodglad");
    EXPECT_TRUE(RejestrOkien::Okno<frmKontrahenci>().isVisible());
}
} // namespace
