// The transfer window's contractor block and the register: filling it from a contractor, the search by a
// piece of the short name or name, the save of what the window shows back into that contractor's record,
// and the buttons that open the contractor card and list.

#include "transfers/frmPrzelewB.h"

#include "contractors/KartaKontrahenta.h"
#include "contractors/KomunikatyKontrahentow.h"
#include "contractors/KontrahentWPrzelewie.h"
#include "contractors/frmFirmaKontrahenta.h"
#include "contractors/frmKontrahenci.h"
#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"
#include "shared/Sciezki.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"

#include <QLabel>
#include <QPushButton>
#include <utility>

namespace {
using P = PolePrzelewu;
} // namespace

void frmPrzelewB::polaczKontrahenta() {
    const std::pair<const char*, void (frmPrzelewB::*)()> Przyciski[] = {
        {"cmdZnajdź", &frmPrzelewB::cmdZnajdz_Click},
        {"cmdZmianyK", &frmPrzelewB::cmdZmianyK_Click},
        {"cmdDodaj", &frmPrzelewB::cmdDodaj_Click},
        {"cmdPodglad", &frmPrzelewB::cmdPodglad_Click},
    };
    for (const auto& [nazwa, obsluga] : Przyciski)
        connect(findChild<QPushButton*>(QString::fromUtf8(nazwa)), &QPushButton::clicked, this, obsluga);
}

PoleTekstowe* frmPrzelewB::poleKontrahenta(PolePrzelewu pole) const {
    static constexpr std::pair<PolePrzelewu, PoleTekstowe * frmPrzelewB::*> Pola[] = {
        {P::Nazwa1K, &frmPrzelewB::txtNazwa1K}, {P::Nazwa2K, &frmPrzelewB::txtNazwa2K},
        {P::SkrotK, &frmPrzelewB::txtSkrotK},   {P::KODK, &frmPrzelewB::txtKODK},
        {P::Poczta, &frmPrzelewB::txtPoczta},   {P::AdresK, &frmPrzelewB::txtAdresK},
        {P::UlicaK, &frmPrzelewB::txtUlicaK},   {P::NumerDomuK, &frmPrzelewB::txtNumerDomuK},
        {P::NrLok, &frmPrzelewB::txtNrLok},     {P::BankK, &frmPrzelewB::txtBankK},
        {P::KontoK, &frmPrzelewB::txtKontoK},   {P::Tytulem1, &frmPrzelewB::txtTytulem1},
        {P::KwotaK, &frmPrzelewB::txtKwotaK},   {P::KwotaBrutto, &frmPrzelewB::txtKwotaBrutto},
        {P::Vat, &frmPrzelewB::txtVat},         {P::NIPK, &frmPrzelewB::txtNIPK},
        {P::NrKol, &frmPrzelewB::txtNrKol},     {P::KodIden, &frmPrzelewB::txtKodIden},
        {P::Telefon, &frmPrzelewB::txtTelefon}, {P::Mail, &frmPrzelewB::txtMail},
        {P::RodzKl, &frmPrzelewB::txtRodzKl},   {P::Rok, &frmPrzelewB::txtRok},
        {P::Okres, &frmPrzelewB::txtOkres},     {P::NrOkresu, &frmPrzelewB::txtNrOkresu},
        {P::Symbol, &frmPrzelewB::txtSymbol},
    };
    for (const auto& [p, skrzynka] : Pola)
        if (p == pole) return this->*skrzynka;
    return nullptr;
}

// Each box's own change handling runs, as it would for typing.
void frmPrzelewB::ustawPole(PolePrzelewu pole, const QString& tekst) {
    if (PoleTekstowe* p = poleKontrahenta(pole))
        p->setText(tekst);
    else
        lbNazwaFirmy->setText(tekst);
}

void frmPrzelewB::WypelnijPrzelewZKontrahenta(const KontrahentDoPrzelewu& kontrahent) {
    for (const Przypisanie& p : kontrahent.przypisania)
        ustawPole(p.pole, p.tekst);
    kontrahentWOknie_ = kontrahent.zRejestru;
    Zm().KontrWybrany = kontrahent.zRejestru ? (*kontrahent.zRejestru)[PoleK::NrKol] : QString();
}

// Find: the first contractor whose short name and name hold the text typed; with none the card opens for a
// new contractor, and the window no longer stands for any contractor of the register.
void frmPrzelewB::cmdZnajdz_Click() {
    StanWspolny& z = Zm();
    // 1-2.
    const QString szukany =
        InputBox(QStringLiteral("Wprowadź szukany Skrót nazwy"), QStringLiteral("Poszukiwanie rekordu"))
            .value_or(QString());
    if (szukany.isEmpty()) return;
    // 3. A register missing or cut short stops the search: its complete records may not hold the match,
    // and the card would then add a contractor the register already has.
    z.SciezkaKontrahentow = Sciezka(z.SciezkaDanych, NazwaPlikuKontrahentow);
    const OdczytRekordow odczyt = CzytajKontrahentow(z.SciezkaKontrahentow);
    if (odczyt.blad != 0) {
        ZglosBladOdczytuRejestru(odczyt, z.SciezkaKontrahentow, 3);
        return;
    }
    const qsizetype i = ZnajdzKontrahenta(odczyt.rekordy, szukany);
    if (i >= 0) {
        WypelnijPrzelewZKontrahenta(KontrahentZWyszukania(odczyt.rekordy[i]));
        return;
    }
    // 4.
    kontrahentWOknie_.reset();
    z.KontrWybrany.clear();
    MsgBox(QStringLiteral("Nie znaleziono rekordu o tym skrócie"), Ikona::Wykrzyknik);
    z.WybranyWiersz = 0;
    OtworzKarteKontrahenta(TrybKartyNowy);
}

// Save: what the window shows, the last title, amount and VAT included, into the record of the contractor
// put into it, and only while the register still holds that record as it was read.
void frmPrzelewB::cmdZmianyK_Click() {
    StanWspolny& z = Zm();
    // 1. A sum must be finished with Enter first.
    if (!KwotaDoZapisu(txtKwotaK->text())) {
        MsgBox(QStringLiteral(" Żle wpisana kwota przelewu - popraw !"), Ikona::Krytyczna, Przyciski::OK,
               QStringLiteral("Błąd"));
        return;
    }
    if (!kontrahentWOknie_) {
        MsgBox(QStringLiteral(
                   "W oknie nie ma kontrahenta ze zbioru - wybierz go z listy kontrahentów lub przyciskiem "
                   "zNnajdź skrót. Nic nie zapisano."),
               Ikona::Wykrzyknik);
        return;
    }
    // 2-4.
    PolaPrzelewu pola;
    for (int p = 0; p <= int(P::Symbol); ++p)
        pola[P(p)] = poleKontrahenta(P(p))->text();
    QList<Przypisanie> wOknie;
    std::optional<Rekord> zapisany;
    z.SciezkaKontrahentow = Sciezka(z.SciezkaDanych, NazwaPlikuKontrahentow);
    const auto zapis = [&] {
        zapisany = ZmienKontrahenta(z.SciezkaKontrahentow, *kontrahentWOknie_,
                                    [&](Rekord& r) { wOknie = ZmienZPrzelewu(r, pola); });
    };
    if (!ZapisZeZgloszeniem(zapis, [](const BladPliku& b) { ZglosBladRejestru(b, 3); })) return;
    if (!zapisany) {
        MsgBox(KontrahentZmienionyWZbiorze, Ikona::Wykrzyknik);
        return;
    }
    for (const Przypisanie& p : wOknie)
        ustawPole(p.pole, p.tekst);
    z.PodatekRok = txtRok->text();
    z.PodatekOkres = txtOkres->text();
    z.PodatekNrOkresu = txtNrOkresu->text();
    z.PodatekSymbol = txtSymbol->text();
    kontrahentWOknie_ = Kontrahent(*zapisany);
    // 5.
    MsgBox(QStringLiteral("Zmiany wprowadzono !"), Ikona::Informacja, Przyciski::OK,
           QStringLiteral(" Zapis"));
}

void frmPrzelewB::cmdDodaj_Click() {
    Zm().WybranyWiersz = 0;
    OtworzKarteKontrahenta(TrybKartyNowy);
}

// A list loaded unseen (for the card) may be older than the register: it is read afresh before it is shown.
void frmPrzelewB::cmdPodglad_Click() {
    if (RejestrOkien::CzyZaladowane<frmKontrahenci>() && !RejestrOkien::Okno<frmKontrahenci>().isVisible())
        RejestrOkien::Zwolnij<frmKontrahenci>();
    RejestrOkien::Pokaz<frmKontrahenci>();
}
