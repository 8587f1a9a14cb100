// A month of a small firm through the windows alone: the first start on an empty folder, the contractor
// register, two packages typed and corrected, the bank, the slips, Kolmar's invoices paid and the history
// archived. Each day is one session of the program; after each, the data files are compared byte for byte
// with the golden files of tests/fixtures/e2e/<day>.

#include "DrzewoPlikow.h"

#include "app/Start.h"
#include "app/frmMojaFirma.h"
#include "app/frmPrzelewA.h"
#include "contractors/frmFirmaKontrahenta.h"
#include "contractors/frmKontrahenci.h"
#include "history/frmHistoria.h"
#include "invoices/StanFaktury.h"
#include "invoices/frmPlatnosciZ.h"
#include "shared/BlokadaKopii.h"
#include "shared/ZegarStaly.h"
#include "shared/modZmiene.h"
#include "shared/platforma/ListaFolderow.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Program.h"
#include "shared/platforma/RejestrOkien.h"
#include "support/DrukarkaTestowa.h"
#include "support/SkryptOkien.h"
#include "transfers/RekordPaczki.h"
#include "transfers/frmPrzelewB.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <stdexcept>

namespace {
// Someone the firm pays, as typed into the transfer window's contractor boxes.
struct Odbiorca {
    QString skrot{}, nazwa1{}, nazwa2{}, kod{}, adres{}, ulica{}, nrDomu{}, bank{}, konto{}, nip{};
};

const Odbiorca Zus{.skrot = "ZUS",
                   .nazwa1 = "Zakład Ubezpieczeń Społecznych",
                   .kod = "01-748",
                   .adres = "Warszawa",
                   .ulica = "Szamocka",
                   .nrDomu = "3,5",
                   .bank = "NBP",
                   .konto = "83101010230000261395100000",
                   .nip = "5210418841"};
const Odbiorca UrzadSkarbowy{.skrot = "US",
                             .nazwa1 = "Urząd Skarbowy w Myślenicach",
                             .kod = "32-400",
                             .adres = "Myślenice",
                             .ulica = "Słowackiego",
                             .nrDomu = "97",
                             .bank = "NBP",
                             .konto = "33102029130000000001234563"}; // the firm's tax micro-account
const QString KontoFirmy = QStringLiteral("11102029130000000012345678");
const Odbiorca FirmaSama{.skrot = "FIRMA",
                         .nazwa1 = "Sklep ''Łąka'' s.c.",
                         .nazwa2 = "Jan i Anna Żak",
                         .kod = "32-400",
                         .adres = "Myślenice",
                         .ulica = "Rynek",
                         .nrDomu = "12",
                         .konto = KontoFirmy,
                         .nip = "6811001024"};

class frmMiesiacFirmyTest : public ::testing::Test {
  protected:
    // One day of the month: its golden files' folder, its date and what the user does.
    struct Sesja {
        const char* krok;
        QDate dzien;
        void (frmMiesiacFirmyTest::*przebieg)();
    };
    static const Sesja Miesiac[];

    QTemporaryDir katalog;
    QTemporaryDir blokady;
    const QString startowy = QDir::currentPath();
    Foldery f; // the folders the session runs in
    ZegarStaly zegar;
    SkryptOkien okna;
    std::unique_ptr<DrukarkaTestowa> drukarka;
    std::unique_ptr<BlokadaKopii> blokada;
    bool tylkoDoOdczytu = false; // the session runs over folders the program may only read
    int zakonczen = 0;
    std::function<void()> poprzedniKoniec;

    void SetUp() override {
        ZerujStan();
        poprzedniKoniec = UstawKoniecProgramu([this] { ++zakonczen; });
        QDir(katalog.path()).mkpath(QStringLiteral("Dane"));
        f = {QDir(katalog.filePath(QStringLiteral("Dane"))).canonicalPath(),
             QDir(katalog.filePath(QStringLiteral("Kolmar"))).absolutePath()};
        // Kolmar's data of company FIRMA: July's purchase invoices (the third is missing), June's one, the
        // invoice numbering of 2024 and Kolmar's contractors.
        for (const char* faktura : {"Fz240600001.dat", "Fz240700001.dat", "Fz240700002.dat",
                                    "Fz240700004.dat", "Fz240700005.dat", "Fz240700006.dat"})
            kolmar(QStringLiteral("invoices/") + faktura, QStringLiteral("FIRMA/Faktury/") + faktura);
        kolmar(QStringLiteral("invoices/NumZ24.dat"), QStringLiteral("FIRMA/Parametry/NumZ24.dat"));
        kolmar(QStringLiteral("kolmar/kontrah_kolmar.dta"), QStringLiteral("FIRMA/KONTRAH/kontrah.dta"));
    }
    void TearDown() override {
        RejestrOkien::ZwolnijWszystkie();
        drukarka.reset();
        UstawKoniecProgramu(poprzedniKoniec);
        QDir::setCurrent(startowy);
        ZerujStan();
    }
    void kolmar(const QString& fixture, const QString& nazwa) const {
        const QString cel = QDir(f.kolmar).filePath(nazwa);
        QDir().mkpath(QFileInfo(cel).path());
        ZapiszPlik(cel, BajtyPliku(Fixture(fixture)));
    }

    // One session: the program started on the day, the user's work, the program ended.
    void przebiegnij(const Sesja& s) {
        SCOPED_TRACE(std::string(s.krok) + (tylkoDoOdczytu ? " (read-only)" : ""));
        zegar.ustawTeraz(QDateTime(s.dzien, QTime(8, 30)));
        ZerujStan();
        QDir::setCurrent(f.dane);
        drukarka.reset(); // first: each printer puts back the one it found
        drukarka = std::make_unique<DrukarkaTestowa>();
        blokada = std::make_unique<BlokadaKopii>(blokady.path());
        const int zakonczenPrzed = zakonczen;
        (this->*s.przebieg)();
        okna.sprawdzWszystkie();
        kliknij<frmPrzelewA>("cmdKoniec");
        EXPECT_EQ(zakonczen, zakonczenPrzed + 1);
        RejestrOkien::ZwolnijWszystkie();
        blokada.reset();
        QDir::setCurrent(startowy);
    }

    // ---- Controls, by window and objectName.

    template <class Okno, class T = QWidget> T& kontrolka(const char* nazwa) {
        if (!RejestrOkien::CzyZaladowane<Okno>())
            throw std::runtime_error(std::string("okno nie jest otwarte, a szukano ") + nazwa);
        T* k = RejestrOkien::Okno<Okno>().template findChild<T*>(QString::fromUtf8(nazwa));
        if (!k) throw std::runtime_error(std::string("brak kontrolki ") + nazwa);
        return *k;
    }
    template <class Okno> PoleTekstowe& pole(const char* nazwa) {
        return kontrolka<Okno, PoleTekstowe>(nazwa);
    }
    template <class Okno> void kliknij(const char* nazwa) { kontrolka<Okno, QAbstractButton>(nazwa).click(); }
    template <class Okno> void wpisz(std::initializer_list<std::pair<const char*, QString>> pola) {
        for (const auto& [nazwa, tekst] : pola)
            pole<Okno>(nazwa).setText(tekst);
    }
    template <class Okno> void enter(const char* nazwa) {
        QTest::keyClick(&pole<Okno>(nazwa), Qt::Key_Return);
    }
    void menu(const char* nazwa) { kontrolka<frmPrzelewA, QAction>(nazwa).trigger(); }
    // A click on a cell of a grid, rows counted with the header row as row 0.
    static void kliknijKomorke(QAbstractItemView& siatka, int wiersz, int kolumna) {
        const QModelIndex k = siatka.model()->index(wiersz - 1, kolumna);
        ASSERT_TRUE(k.isValid()) << wiersz << "," << kolumna;
        siatka.scrollTo(k);
        QTest::mouseClick(siatka.viewport(), Qt::LeftButton, {}, siatka.visualRect(k).center());
    }
    template <class Okno> void kliknijKomorke(const char* siatka, int wiersz, int kolumna) {
        kliknijKomorke(kontrolka<Okno, QAbstractItemView>(siatka), wiersz, kolumna);
    }
    QString dzis() const { return zegar.dzis().toString(QStringLiteral("dd-MM-yyyy")); }

    // ---- What every session shares.

    // The program started in the data folder: the main window comes up.
    void uruchom() { ASSERT_TRUE(UruchomTramel(*blokada)); }

    // The usual start of a day: the firm's own company chosen in "Moja Firma", which brings its Kolmar
    // folder.
    void wejdz() {
        uruchom();
        menu("Mój");
        kliknij<frmMojaFirma>("cmdKoniecM");
        ASSERT_EQ(Zm().SkrotFirmy, "FIRMA");
    }
    void oknoPrzelewow() {
        wejdz();
        menu("kotr");
    }

    // The box a write ends with: its confirmation, or over a read-only folder the refusal that holds `odmowa`
    // in its place.
    // An operation over several files needs the data folder's lock first: over a folder it cannot write it
    // refuses before it reads anything.
    static inline const QString BrakBlokady = QStringLiteral("Nie można założyć blokady Tramel.blokada");

    // Over a read-only folder a write names its file: the words of OpisBleduPliku for no access.
    QString bezDostepu(const QString& plik) const {
        return QStringLiteral("nie ma dostępu do pliku ") + QDir::toNativeSeparators(QDir(f.dane).filePath(plik));
    }

    void wynik(const QString& potwierdzenie, const QString& odmowa,
               const QString& tytul = QStringLiteral("Tramel")) {
        if (tylkoDoOdczytu)
            okna.komunikatZawierajacy(odmowa);
        else
            okna.komunikat(potwierdzenie).tytul(tytul);
    }

    // ---- 1 July: the first start on an empty folder.

    void pierwszyStart() {
        okna.komunikat("Brak pliku Instalacyjnego w wybranym katalogu,Wybierz sciezke dostepu i naciśnij "
                       "Akceptuj ?")
            .tytul("Brak zbioru Instalka.dat")
            .odpowiedz(Odpowiedz::Tak);
        if (tylkoDoOdczytu) okna.komunikatZawierajacy(bezDostepu("instalka.dat"));
        uruchom();
        okna.sprawdzWszystkie();

        // The folder picker stays open: the data folder is the one the program was installed in.
        kontrolka<frmPrzelewA, ListaFolderow>("dirFolder").setPath(f.dane);
        okna.komunikat("Brak pliku Instalacyjnego w wybranej lokalizacji!  Czy Zapisać Nowy ?")
            .odpowiedz(Odpowiedz::Tak);
        if (tylkoDoOdczytu) okna.komunikatZawierajacy(bezDostepu("instalka.dat"));
        kliknij<frmPrzelewA>("cmdAkceptuj");
        okna.sprawdzWszystkie();
        EXPECT_EQ(Zm().SciezkaDanych, f.dane);

        // No own company yet: the window asks for its short name and makes the file.
        okna.zapytanie(" Podaj skrót nazwy swojej firmy ").tytul("Brak nazwy własnej firmy").wpisz("firma");
        if (tylkoDoOdczytu) okna.komunikatZawierajacy(bezDostepu("MojaFirma.txt"));
        menu("Mój");
        okna.sprawdzWszystkie();
        wpisz<frmMojaFirma>({{"txtNazwaM", "Sklep \"Łąka\" s.c."},
                             {"txtNazwa2M", "Jan i Anna Żak"},
                             {"txtKODM", "32-400"},
                             {"txtUlicaM", "Rynek"},
                             {"txtNumerDomuM", "12"},
                             {"txtKontoM(0)", KontoFirmy},
                             {"txtKontoM(1)", "22124021110000000087654321"},
                             {"txtKontoM(3)", UrzadSkarbowy.konto},
                             {"txtidn", "N"},
                             {"txtNIPpes", "6811001024"},
                             {"txtSciezkaDoKolmar", f.kolmar},
                             {"txtSciezkaDoEcorponet", "C:\\Tramel\\Ecorponet"}});
        EXPECT_EQ(pole<frmMojaFirma>("txtAdresM").text(), "Myślenice");
        // Over a read-only folder the card has no company to save.
        wynik("Zmiany zostały wprowadzone", "Skrót nazwy firmy nazywa pliki historii i eksportu");
        kliknij<frmMojaFirma>("cmdZmianyM");
        okna.sprawdzWszystkie();
        kliknij<frmMojaFirma>("cmdKoniecM");
        if (!tylkoDoOdczytu) {
            EXPECT_EQ(pole<frmPrzelewA>("txtWizytówka").text(), "FIRMA " + KontoFirmy);
            EXPECT_EQ(Zm().NadawcaOpis, "Sklep ''Łąka'' s.c.|Jan i Anna Żak|32-400 Myślenice Rynek 12");
        }
    }

    // ---- 2 July: the contractor register.

    void kartaKontrahenta(std::initializer_list<std::pair<const char*, QString>> pola, const QString& nazwa) {
        wpisz<frmFirmaKontrahenta>(pola);
        wynik(" Rekord " + nazwa + " został dopisany na końcu zbioru !", bezDostepu("kontrah.dta"),
              "Posortuj kontrahentów");
        kliknij<frmFirmaKontrahenta>("cmdZmianyK");
        okna.sprawdzWszystkie();
        kliknij<frmFirmaKontrahenta>("cmdKoniecM");
    }

    void kontrahenci() {
        // The transfer window's first opening makes the folder of the bank files.
        if (!tylkoDoOdczytu) okna.komunikat("Załozono katalog DoECorponet");
        oknoPrzelewow();
        // The first view of the register finds none and offers the card.
        okna.komunikat("Nie znaleziono zbioru Kontrahentow! Ok=Założyć - No = pobrac ze zbioru DOS")
            .odpowiedz(Odpowiedz::OK);
        kliknij<frmPrzelewB>("cmdPodglad");
        okna.sprawdzWszystkie();
        kartaKontrahenta({{"txtSkrótK", "zuraw"},
                          {"txtRodzajPlatnikaK", "v"},
                          {"txtNazwiskoK", "Hurtownia \"Żuraw\""},
                          {"txtImieK", "Spółka z o.o."},
                          {"txtNIPpesK", "1234563218"},
                          {"txtKODK", "90-001"},
                          {"txtMiejscK", "Łódź"},
                          {"txtUlicaK", "Długa"},
                          {"txtNumerDomuK", "5"},
                          {"txtKonto1K", "12 3456 7890 1234 5678 9012 3456"},
                          {"txtTelK", "42 123 45 67"}},
                         "Hurtownia ''Żuraw''");
        // The second from the transfer window's "Dodaj".
        kliknij<frmPrzelewB>("cmdDodaj");
        kartaKontrahenta({{"txtSkrótK", "beton"},
                          {"txtRodzajPlatnikaK", "v"},
                          {"txtNazwiskoK", "Betoniarnia Nowak"},
                          {"txtNIPpesK", "7740001454"},
                          {"txtKODK", "30-001"},
                          {"txtMiejscK", "Kraków"},
                          {"txtUlicaK", "Rynek"},
                          {"txtNumerDomuK", "7"},
                          {"txtKonto1K", "22223333444455556666777788"}},
                         "Betoniarnia Nowak");
        // Kolmar's contractors with a usable account join them.
        kliknij<frmPrzelewB>("cmdPodglad");
        okna.komunikat("Czy chcesz pobrać kontrahentów z Kolmar ? ").odpowiedz(Odpowiedz::Tak);
        okna.komunikat("Zbiór jest już w nowym formacie. Czy chcesz go połaczyć ze zbiorem z Kolmar?  ")
            .odpowiedz(Odpowiedz::Tak);
        wynik("Zrobione ! :) Posortuj !", bezDostepu("kontrah.dta"));
        kliknij<frmKontrahenci>("cmdPobierzKontrahentow");
        okna.sprawdzWszystkie();
        const QAbstractItemView& lista = kontrolka<frmKontrahenci, QAbstractItemView>("MSFlexGrid4");
        if (!tylkoDoOdczytu) {
            EXPECT_EQ(lista.model()->rowCount(), 4);
        }
        kliknij<frmKontrahenci>("cmdKoniec");
    }

    // ---- Transfers typed into the transfer window.

    void wpiszOdbiorce(const Odbiorca& o) {
        wpisz<frmPrzelewB>({{"txtSkrótK", o.skrot},
                            {"txtNazwa1K", o.nazwa1},
                            {"txtNazwa2K", o.nazwa2},
                            {"txtKODK", o.kod},
                            {"txtAdresK", o.adres},
                            {"txtUlicaK", o.ulica},
                            {"txtNumerDomuK", o.nrDomu},
                            {"txtNrLok", ""},
                            {"txtBankK", o.bank},
                            {"txtKontoK", o.konto},
                            {"txtNIPK", o.nip},
                            {"txtKodIden", ""}});
    }
    // The net amount and the VAT amount, each closed with Enter: the gross follows.
    void kwoty(const QString& netto, const QString& vat) {
        wpisz<frmPrzelewB>({{"txtKwotaK", netto}});
        enter<frmPrzelewB>("txtKwotaK");
        wpisz<frmPrzelewB>({{"txtVat", vat}});
        enter<frmPrzelewB>("txtVat");
    }
    void rodzaj(const char* przycisk) { kliknij<frmPrzelewB>(przycisk); }
    void doPaczki(const char* nn) {
        wynik("Paczka została uzupełniona", BrakBlokady,
              QStringLiteral("Dopisanie do paczki %1 na  dzien %2").arg(QString::fromLatin1(nn), dzis()));
        kliknij<frmPrzelewB>("cmdDoPaczki");
        okna.sprawdzWszystkie();
    }
    // A contractor of the register chosen in the list and put into the transfer window.
    void zListy(int wiersz) {
        kliknij<frmPrzelewB>("cmdPodglad");
        kliknijKomorke<frmKontrahenci>("MSFlexGrid4", wiersz, 1);
        kliknij<frmKontrahenci>("cmdZakup");
    }
    void znajdz(const QString& skrot) {
        okna.zapytanie("Wprowadź szukany Skrót nazwy").wpisz(skrot);
        kliknij<frmPrzelewB>("cmdZnajdź");
    }

    // ---- 3 July: package 01 of ordinary transfers, one of them typed twice.

    void paczkaPierwsza() {
        oknoPrzelewow();
        zListy(1);
        wpisz<frmPrzelewB>({{"txtTytulem1", "Faktura FV 7/2024 z dnia 01-07-2024"}});
        kwoty("1000", "230");
        EXPECT_EQ(pole<frmPrzelewB>("txtKwotaBrutto").text(), "1230");
        doPaczki("01");

        znajdz("beton");
        wpisz<frmPrzelewB>({{"txtTytulem1", "Beton B20 - faktura B/44"}});
        kwoty("2500,00", "0");
        doPaczki("01");
        doPaczki("01"); // pressed once more by mistake
    }

    // ---- 4 July: a VAT rate corrected and the transfer typed twice deleted.

    void pokazPaczke(int wiersz) { kliknijKomorke<frmPrzelewB>("MSFlexGrid2", wiersz, 0); }

    void poprawki() {
        oknoPrzelewow();
        pokazPaczke(1);
        okna.zapytanie("Poz.1.Aktualny nr Konta = 230\nWpisz nową stawke VAT !")
            .tytul(" Zmiana stawki VATa poz.1")
            .wpisz("8");
        wynik("Dane w paczce zostaly zmienione", bezDostepu("Paczki/Paczka202407_01.dta"), " Sukces");
        kliknijKomorke<frmPrzelewB>("MSFlexGrid1", 1, KolumnaPolaPaczki(PaczkaVat));
        okna.sprawdzWszystkie();

        kliknijKomorke<frmPrzelewB>("MSFlexGrid1", 3, 0);
        wynik("Rekord zostal usuniety z Paczki", BrakBlokady,
              "Korekta paczki 01 na  dzien " + dzis());
        kliknij<frmPrzelewB>("cmdUsunRekord");
        okna.sprawdzWszystkie();
    }

    // ---- 5 July: package 01 to the bank.

    // Over folders it may only read, a package paying invoices is refused before anything else, since the
    // invoices could not be marked; one without is refused at the bank file.
    void eksport(int wiersz, const QString& pytanie, const QString& odmowa = BrakBlokady) {
        oknoPrzelewow();
        pokazPaczke(wiersz);
        okna.komunikat("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?")
            .tytul(pytanie)
            .odpowiedz(Odpowiedz::OK);
        wynik("Paczka została przeniesiona", odmowa,
              "Wpisanie paczki do ECorponet na dzien " + dzis());
        kliknij<frmPrzelewB>("cmdDoEcorponet");
        okna.sprawdzWszystkie();
    }
    void eksportPierwszej() {
        eksport(1, " Faktury z przelewów z Paczki nr 1 oznaczone zostaną jako zapłacone !");
    }

    // ---- 8 July: package 02, one transfer of every other kind.

    void paczkaDruga() {
        oknoPrzelewow();
        rodzaj("opRodzaj2");
        wpiszOdbiorce(UrzadSkarbowy);
        wpisz<frmPrzelewB>({{"txtNrOkresu", "06"}});
        kliknij<frmPrzelewB>("CmdSeryjny");
        kwoty("4321", "0");
        doPaczki("02");

        rodzaj("opRodzaj4");
        wpiszOdbiorce(Zus);
        wpisz<frmPrzelewB>({{"txtTytulem1", pole<frmPrzelewB>("txtTytulem1").text() + "06/2024"}});
        kwoty("1600,32", "0");
        doPaczki("02");

        znajdz("zuraw");
        rodzaj("opRodzaj5");
        kwoty("500,00", "115");
        okna.zapytanie(" Podaj Numer faktury płaconej Metodą Podzielonej Płaności ").wpisz("FV 12/07/2024");
        kliknij<frmPrzelewB>("CmdSeryjny");
        doPaczki("02");

        // A standing order to a contractor that came from Kolmar.
        zListy(3);
        rodzaj("OpRodzaj6");
        wpisz<frmPrzelewB>({{"txtTytulem1", "Dzierżawa placu - lipiec 2024"}});
        kwoty("800", "0");
        doPaczki("02");
    }

    // ---- 9 July: a transfer slip and a cash-deposit slip.

    void blankiety() {
        oknoPrzelewow();
        znajdz("zuraw");
        wpisz<frmPrzelewB>({{"txtTytulem1", "Zaliczka na dostawę cementu"}});
        kwoty("150", "0");
        if (tylkoDoOdczytu) okna.komunikatZawierajacy(bezDostepu("FIRMA.dat"));
        kliknij<frmPrzelewB>("cmdDRUKUJ");
        okna.sprawdzWszystkie();

        // The day's cash goes to the firm's own account.
        rodzaj("opRodzaj3");
        wpiszOdbiorce(FirmaSama);
        wpisz<frmPrzelewB>({{"txt200zl", "2"}, {"txt50zl", "1"}, {"txt10zl", "3"}});
        if (tylkoDoOdczytu) okna.komunikatZawierajacy(bezDostepu("FIRMA.dat"));
        kliknij<frmPrzelewB>("cmdDRUKUJ");
        okna.sprawdzWszystkie();
        EXPECT_EQ(drukarka->wyslane(), tylkoDoOdczytu ? 0 : 2);
    }

    // ---- 16 July: Kolmar's invoices paid through a package of the payments window.

    void zaplac(int wiersz, const QString& oferta, const QString& kwota) {
        okna.zapytanie("Podaj kwotę do przelania ").domyslne(oferta).wpisz(kwota);
        if (kwota != oferta) okna.komunikat("Wpłacasz kwotę inną niż w fakturze");
        kliknijKomorke<frmPlatnosciZ>("MSFlexGrid11", wiersz, FakturaKwotaB);
        okna.sprawdzWszystkie();
    }
    void platnosci() {
        oknoPrzelewow();
        kliknij<frmPrzelewB>("cmdPlatnosci");
        zaplac(1, "203,75", "203,75");
        zaplac(5, "123456,78", "20000,00");
        if (tylkoDoOdczytu) {
            // The folder is refused before the question: nothing could be saved.
            okna.komunikatZawierajacy(BrakBlokady);
            okna.komunikat("Paczka nie została zapisana.");
        } else {
            okna.komunikat("Czy zapisać wybrane przelewy do dzisiejszej paczki ? ").odpowiedz(Odpowiedz::Tak);
            okna.komunikat(" Paczka zapisana !");
        }
        kliknij<frmPlatnosciZ>("cmdZapiszPaczke");
        okna.sprawdzWszystkie();
        // Saved, the transfer window takes over; refused, the rows wait here to be saved again.
        EXPECT_EQ(RejestrOkien::CzyZaladowane<frmPlatnosciZ>(), tylkoDoOdczytu);
    }

    // ---- 17 July: the invoices' package to the bank, which marks them paid.

    void eksportFaktur() {
        eksport(3, " Faktury z przelewów z Paczki nr 3 oznaczone zostaną jako zapłacone !");
    }

    // ---- 18 July: one more invoice moved to the bank straight from the payments window.

    void przeniesienie() {
        oknoPrzelewow();
        kliknij<frmPrzelewB>("cmdPlatnosci");
        zaplac(6, "80", "80");
        okna.komunikat("Czy napewno chcesz przenieść płatność z tych faktur do przelewu ?");
        wynik("Paczka została uzupełniona", BrakBlokady, "Dopisanie paczki do ECorponet na dzien ");
        kliknij<frmPlatnosciZ>("cmdDoPrzelewu");
        okna.sprawdzWszystkie();
    }

    // ---- 31 July: the history listed, filtered, printed and its year archived.

    void historia() {
        wejdz();
        menu("historia");
        const QLabel& suma = kontrolka<frmHistoria, QLabel>("LbKwotaRazem");
        EXPECT_EQ(suma.text(), "23 783,75");
        wpisz<frmHistoria>({{"TxtSkrot", "zuraw"}, {"txtOddata", "01-07-2024"}, {"txtDoData", "31-07-2024"}});
        kliknij<frmHistoria>("cmdWybrane");
        EXPECT_EQ(suma.text(), "1 283,75");
        kliknij<frmHistoria>("cmdDrukujH");
        EXPECT_EQ(drukarka->wyslane(), 1);
        wpisz<frmHistoria>({{"txtROKA", "2024"}});
        okna.komunikat("Czy chcesz archiwizować wybrany rok - z usunieciem z aktualnych wpisów ?")
            .odpowiedz(Odpowiedz::OK);
        // Refused by its lock, the archive says no more.
        wynik(" Wykonane ", BrakBlokady, " Archiwizacja Roku 2024");
        kliknij<frmHistoria>("cmdArchiwizacjaRoku");
        okna.sprawdzWszystkie();
    }

    // ---- The golden files.

    // With TRAMEL_E2E_WZORCE naming a folder, each step's new and changed files and printouts are written
    // there as golden files, to be read one by one before they replace those in tests/fixtures/e2e.
    void zapiszWzorce(const char* krok, const Drzewo& przed, const Drzewo& po) const {
        const QString folder = qEnvironmentVariable("TRAMEL_E2E_WZORCE");
        if (folder.isEmpty()) return;
        const QDir cel(QDir(folder).filePath(QString::fromLatin1(krok)));
        for (const auto& [nazwa, bajty] : po) {
            const auto bylo = przed.find(nazwa);
            if (bylo != przed.end() && bylo->second == bajty) continue;
            QDir().mkpath(QFileInfo(cel.filePath(nazwa)).path());
            ZapiszPlik(cel.filePath(nazwa), Zwin(bajty, f));
        }
        for (const auto& [nazwa, bajty] : Wydruki()) {
            QDir().mkpath(QFileInfo(cel.filePath(nazwa)).path());
            ZapiszPlik(cel.filePath(nazwa), bajty);
        }
    }

    // The session's printouts as golden files hold them: one document a file, a line of it per line
    // (OpisLinii), in UTF-8 with CR LF, as the other captured printouts are kept.
    Drzewo Wydruki() const {
        Drzewo d;
        int n = 0;
        for (const DokumentWydruku& dok : drukarka->dokumenty()) {
            QByteArray b;
            for (const LiniaWydruku& l : dok.linie)
                b += OpisLinii(l).toUtf8() + "\r\n";
            d[QStringLiteral("Wydruki/%1.txt").arg(++n)] = b;
        }
        return d;
    }
};

const frmMiesiacFirmyTest::Sesja frmMiesiacFirmyTest::Miesiac[] = {
    {"01_pierwszy_start", {2024, 7, 1}, &frmMiesiacFirmyTest::pierwszyStart},
    {"02_kontrahenci", {2024, 7, 2}, &frmMiesiacFirmyTest::kontrahenci},
    {"03_paczka_01", {2024, 7, 3}, &frmMiesiacFirmyTest::paczkaPierwsza},
    {"04_poprawki", {2024, 7, 4}, &frmMiesiacFirmyTest::poprawki},
    {"05_eksport_01", {2024, 7, 5}, &frmMiesiacFirmyTest::eksportPierwszej},
    {"06_paczka_02", {2024, 7, 8}, &frmMiesiacFirmyTest::paczkaDruga},
    {"07_blankiety", {2024, 7, 9}, &frmMiesiacFirmyTest::blankiety},
    {"08_platnosci", {2024, 7, 16}, &frmMiesiacFirmyTest::platnosci},
    {"09_eksport_03", {2024, 7, 17}, &frmMiesiacFirmyTest::eksportFaktur},
    {"10_przeniesienie", {2024, 7, 18}, &frmMiesiacFirmyTest::przeniesienie},
    {"11_historia", {2024, 7, 31}, &frmMiesiacFirmyTest::historia},
};

TEST_F(frmMiesiacFirmyTest, AMonthFromTheFirstStartToTheArchivedHistory) {
    Drzewo stan = CzytajDrzewo(f);
    for (const Sesja& s : Miesiac) {
        przebiegnij(s);
        SCOPED_TRACE(s.krok);
        const Drzewo po = CzytajDrzewo(f);
        zapiszWzorce(s.krok, stan, po);
        Drzewo oczekiwane = stan;
        for (const char* podfolder : {"Dane", "Kolmar"})
            for (const auto& [nazwa, bajty] :
                 WzorzecKroku(QString::fromLatin1(s.krok), QString::fromLatin1(podfolder)))
                oczekiwane[nazwa] = Rozwin(bajty, f);
        PorownajDrzewa(oczekiwane, po);
        PorownajDrzewa(WzorzecKroku(QString::fromLatin1(s.krok), QStringLiteral("Wydruki")), Wydruki());
        // The next day starts from what is there, so that one fault fails one step.
        stan = po;
    }
}

// Every step of the month once more, each over a read-only copy of the folders as the month has left them by
// then: each refuses with its message, and no byte changes there or anywhere else.
TEST_F(frmMiesiacFirmyTest, OverReadOnlyFoldersEveryStepRefusesAndChangesNoByte) {
    for (const Sesja& s : Miesiac) {
        {
            const Foldery zapisywalne = f;
            const Drzewo przed = CzytajDrzewo(zapisywalne);
            KopiaTylkoDoOdczytu kopiaDanych, kopiaKolmaru;
            const Foldery kopie{kopiaDanych.folder(), kopiaKolmaru.folder()};
            const auto zmiana = [&](const QByteArray& b) { return Rozwin(Zwin(b, zapisywalne), kopie); };
            ASSERT_TRUE(kopiaDanych.wypelnij(zapisywalne.dane, zmiana));
            ASSERT_TRUE(kopiaKolmaru.wypelnij(zapisywalne.kolmar, zmiana));
            f = kopie;
            const Drzewo kopia = CzytajDrzewo(f);
            tylkoDoOdczytu = true;
            przebiegnij(s);
            tylkoDoOdczytu = false;
            SCOPED_TRACE(std::string(s.krok) + " (read-only)");
            PorownajDrzewa(kopia, CzytajDrzewo(f));
            f = zapisywalne;
            PorownajDrzewa(przed, CzytajDrzewo(f));
        }
        przebiegnij(s); // the month goes on in the writable folders
    }
}
} // namespace
