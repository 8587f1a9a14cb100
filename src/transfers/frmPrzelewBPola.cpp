// The transfer window's entry fields: the kinds and their presets, the key and change handlers of the
// boxes, the NIP check, the structured titles and the banknotes of a cash deposit.

#include "transfers/frmPrzelewB.h"

#include "shared/DataDzis.h"
#include "shared/KodyPocztowe.h"
#include "shared/Komunikaty.h"
#include "shared/Kwota.h"
#include "shared/Procedury.h"
#include "shared/Zegar.h"
#include "shared/modZmiene.h"
#include "shared/platforma/ObslugaKlawiszy.h"
#include "shared/platforma/PoleTekstowe.h"
#include "transfers/Banknoty.h"
#include "transfers/KwotaBrutto.h"
#include "transfers/SprawdzNIP.h"
#include "transfers/SumowanieKwot.h"
#include "transfers/TytulyPrzelewu.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {
void Pokaz(std::initializer_list<QWidget*> kontrolki, Widocznosc widok) {
    if (widok == Widocznosc::BezZmian) return;
    for (QWidget* k : kontrolki)
        k->setVisible(widok == Widocznosc::Pokaz);
}

const QString BladKwoty = QStringLiteral(" Błąd wpisanej kwoty ");
const QString TytulBleduKwoty = QStringLiteral(" Popraw");
const QString BrakPolSkarbowych = QStringLiteral(" Nie wypełnione wymagane pola dot Przelewu do US");
const QString TytulBrakuPolSkarbowych = QStringLiteral(" Wypelnij NIP własny i pola Okresu !");
const QString PytanieONumerFaktury =
    QStringLiteral(" Podaj Numer faktury płaconej Metodą Podzielonej Płaności ");
const QString TytulPytaniaONumerFaktury = QStringLiteral("Faktura VAT = Numer ");
constexpr int DlugoscTekstuSeryjnego = 8; // "F-ra nr.": the caret waits after it for the number
} // namespace

// Kind buttons: the shared kind value, then what is shown and hidden, then the presets.
void frmPrzelewB::wybierzRodzaj(RodzajPrzelewu rodzaj) {
    StanWspolny& z = Zm();
    const OpisRodzaju& u = OpisRodzajuPrzelewu(rodzaj);
    if (u.kodWspolny != KodRodzaju::BezZmiany) z.RodzajPrzelewu = u.kodWspolny;
    Pokaz({txtMail, txtTelefon, lbMail_, lbTelefon_}, u.kontakt);
    Pokaz({lbskarbowy, txtRok, txtOkres, txtNrOkresu, txtSymbol}, u.podatek);
    Pokaz({Frame1}, u.banknoty);
    if (u.presetPodatku) {
        txtRok->setText(DataDzis().toString(QStringLiteral("yy")));
        txtOkres->setText(QStringLiteral("M"));
        txtSymbol->setText(QStringLiteral("VAT7"));
        z.PodatekSymbol = txtSymbol->text();
        z.PodatekOkres = txtOkres->text();
        z.PodatekNrOkresu = txtNrOkresu->text();
        z.PodatekRok = txtRok->text();
        txtNrOkresu->setFocus();
    }
    if (u.tytul)
        txtTytulem1->setText(QString::fromUtf8(u.tytul) + (u.tytulZData ? z.DataPrzelewu : QString()));
}

bool frmPrzelewB::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == lbskarbowy && zdarzenie->type() == QEvent::MouseButtonPress) lbskarbowy_Click();
    return OknoBazowe::eventFilter(obiekt, zdarzenie);
}

// The legend follows the shared kind value, which a ZUS or split-payment choice does not change.
void frmPrzelewB::lbskarbowy_Click() {
    if (const OpisRodzaju* rodzaj = OpisKoduWspolnego(Zm().RodzajPrzelewu))
        Pokaz({lbskarbowy}, rodzaj->podatek);
}

// Enter after the postal code fills in the town.
void frmPrzelewB::txtKODK_KeyPress(int& KeyAscii) {
    if (KeyAscii != Klawisz::Enter) return;
    if (txtKODK->text().size() == 6) {
        MiejscowoscZKodu(txtKODK->text());
        txtAdresK->setText(Zm().Poczta);
    }
    KeyAscii = 0;
}

// With no VAT the gross is the amount itself, kept in step with every change so that no stale gross
// is ever stored.
void frmPrzelewB::txtKwotaK_Change() {
    Zm().KwotaTekst = ZamienKropke(txtKwotaK->text());
    txtVat_Change();
}

void frmPrzelewB::txtVat_Change() {
    if (txtVat->text() == QLatin1String("0")) txtKwotaBrutto->setText(txtKwotaK->text());
}

// The adding machine: Enter totals "12,50+7,50-5"; a text without signs stays as typed.
void frmPrzelewB::txtKwotaK_KeyDown(int& KeyCode, int) {
    if (KeyCode != Klawisz::Enter) return;
    const QString tekst = txtKwotaK->text();
    if (!tekst.contains(QLatin1Char('+')) && !tekst.contains(QLatin1Char('-'))) {
        // An amount too long to read back is refused as the machine refuses such a sum.
        if (KwotaZaDluga(tekst)) MsgBox(BladKwoty, Ikona::Krytyczna, Przyciski::OK, TytulBleduKwoty);
        return;
    }
    const WynikSumowania suma = SumowanieKwot(tekst);
    if (suma.stan == WynikSumowania::Stan::Blad) {
        MsgBox(BladKwoty, Ikona::Krytyczna, Przyciski::OK, TytulBleduKwoty);
        return;
    }
    txtKwotaK->setText(suma.tekst);
}

void frmPrzelewB::txtKwotaK_KeyPress(int& KeyAscii) {
    if (KeyAscii != Klawisz::Enter) return;
    txtVat->setFocus();
    txtVat->setCursorPosition(0);
    KeyAscii = 0;
}

// A name goes into quoted items of the data files: a typed double quote becomes two apostrophes.
void frmPrzelewB::txtNazwa_Change(PoleTekstowe* pole) {
    const QString tekst = pole->text();
    const QString zamieniony = ZamienCudzyslow(tekst);
    if (zamieniony == tekst) return;
    const int kursor = pole->cursorPosition();
    pole->setText(zamieniony);
    pole->setCursorPosition(kursor + int(tekst.left(kursor).count(QLatin1Char('"'))));
}

void frmPrzelewB::txtSymbol_Change() {
    Zm().PodatekSymbol = txtSymbol->text().toUpper();
}

// Enter in the VAT box: the gross amount; a net amount or VAT that is not a number changes nothing, and
// one too long to read back, or its gross, is refused with the amount message.
void frmPrzelewB::txtVat_KeyPress(int& KeyAscii) {
    if (KeyAscii != Klawisz::Enter) return;
    if (BruttoZaDlugie(txtKwotaK->text(), txtVat->text())) {
        MsgBox(BladKwoty, Ikona::Krytyczna, Przyciski::OK, TytulBleduKwoty);
        return;
    }
    const std::optional<QString> brutto = KwotaBrutto(txtKwotaK->text(), txtVat->text());
    if (!brutto) return;
    txtKwotaBrutto->setText(*brutto);
    txtKwotaBrutto->setFocus();
    KeyAscii = 0;
}

// Any change of the title drops the gross; Enter starts the amounts of the next transfer afresh.
void frmPrzelewB::txtTytulem1_KeyPress(int& KeyAscii) {
    txtKwotaBrutto->setText(QString());
    if (KeyAscii != Klawisz::Enter) return;
    txtKwotaK->setFocus();
    txtKwotaK->setCursorPosition(0);
    KeyAscii = 0;
    txtKwotaK->setText(QString());
    txtVat->setText(QStringLiteral("0"));
    txtKwotaBrutto->setText(QString());
}

void frmPrzelewB::cmdSprNIP_Click() {
    const WynikNIP wynik = SprawdzNIP(txtNIPK->text());
    MsgBox(wynik.komunikat, wynik.ikona, Przyciski::OK, wynik.tytul);
}

// The serial title, or the structured title the bank reads for a tax-office or split-payment transfer.
void frmPrzelewB::CmdSeryjny_Click() {
    StanWspolny& z = Zm();
    // 1.
    ZamienCudzyslow(z.TekstSeryjny);
    txtTytulem1->setText(z.TekstSeryjny);
    txtTytulem1->setCursorPosition(DlugoscTekstuSeryjnego);
    const RodzajPrzelewu rodzaj = WybranyRodzaj();
    // 2-3. The check looks at the identifier shown; the title carries the shared one, the company's own.
    if (rodzaj == RodzajPrzelewu::Skarbowy) {
        for (const QString& pole :
             {Label38->text(), txtOkres->text(), txtSymbol->text(), txtRok->text(), txtNrOkresu->text()})
            if (pole.isEmpty()) {
                MsgBox(BrakPolSkarbowych, Ikona::Krytyczna, Przyciski::OK, TytulBrakuPolSkarbowych);
                return;
            }
        txtTytulem1->setText(TytulSkarbowy(z.NipPesel, txtRok->text(), txtOkres->text(), txtNrOkresu->text(),
                                           txtSymbol->text()));
    }
    // 4.
    if (rodzaj == RodzajPrzelewu::PodzielonaPlatnosc) {
        const QString faktura = InputBox(PytanieONumerFaktury, TytulPytaniaONumerFaktury).value_or(QString());
        txtTytulem1->setText(TytulPodzielonejPlatnosci(
            txtVat->text(), txtNIPK->text(), faktura,
            OpisOkresu(txtSymbol->text(), txtOkres->text(), txtNrOkresu->text(), txtRok->text())));
    }
    // 5.
    txtTytulem1->setFocus();
}

// Every count typed recounts the deposit: the values, the pieces, the total as its amount, and its title.
void frmPrzelewB::PrzeliczBanknoty() {
    std::array<QString, 8> liczby;
    for (size_t i = 0; i < liczby.size(); ++i)
        liczby[i] = txtBanknoty_[i]->text();
    const WynikBanknotow wynik = ::PrzeliczBanknoty(liczby);
    for (size_t i = 0; i < liczby.size(); ++i)
        lbKwotyBanknotow_[i]->setText(QString::number(wynik.wartosci[i]));
    lbRazemSzt->setText(QString::number(wynik.sztuk));
    lbRazemKwotaWplaty->setText(QString::number(wynik.razem));
    txtKwotaK->setText(lbRazemKwotaWplaty->text());
    txtTytulem1->setText(TytulWplaty(ZegarSystemowy().dzis()));
}

// A count is a whole number of pieces: only digits are typed.
void frmPrzelewB::txtBanknot_KeyPress(int& KeyAscii) {
    const bool sterujacy = KeyAscii < 0x20;
    const bool cyfra = KeyAscii >= '0' && KeyAscii <= '9';
    if (!sterujacy && !cyfra) KeyAscii = 0;
}
