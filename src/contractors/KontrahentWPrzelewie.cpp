#include "contractors/KontrahentWPrzelewie.h"

#include "shared/Kwota.h"
#include "shared/Procedury.h"
#include "shared/ProceduryPlikowe.h"
#include "shared/TekstPliku.h"

namespace {
using P = PolePrzelewu;

QString Konto(const Rekord& r) {
    QString konto = Pole(r, PoleK::Konto);
    CzyscNumerKonta(konto);
    return konto;
}

// The last amount plus the last VAT, exact to the grosz; the amount as stored when either is no number.
QString Brutto(const Rekord& r) {
    const QString kwota = Pole(r, PoleK::OstKwota);
    const QString vat = Pole(r, PoleK::OstVat);
    const std::optional<qint64> a = kwota.trimmed().isEmpty() ? 0 : CzytajGrosze(kwota);
    const std::optional<qint64> v = vat.trimmed().isEmpty() ? 0 : CzytajGrosze(vat);
    if (!a || !v) return kwota;
    return KwotaNajkrotsza(DodajGrosze(*a, *v));
}

const QString PrefiksNRID = QStringLiteral("NRID");

// Both fills start alike: names, address, bank and account.
QList<Przypisanie> Nazwa(const Rekord& r) {
    const auto pole = [&](PoleK p) { return Pole(r, p); };
    return {
        {P::Nazwa1K, pole(PoleK::Nazwa)},
        {P::Nazwa2K, pole(PoleK::Imie)},
        {P::SkrotK, WielkieLitery1250(pole(PoleK::Skrot))},
        {P::KODK, pole(PoleK::Kod)},
        {P::AdresK, pole(PoleK::Miejscowosc)},
        {P::UlicaK, pole(PoleK::Ulica)},
        {P::NumerDomuK, pole(PoleK::NrDomu)},
        {P::BankK, pole(PoleK::Bank)},
        {P::KontoK, Konto(r)},
    };
}
} // namespace

KontrahentDoPrzelewu KontrahentZListy(const Rekord& r) {
    const auto pole = [&](PoleK p) { return Pole(r, p); };
    return {Nazwa(r) +
                QList<Przypisanie>{
                    {P::Tytulem1, pole(PoleK::Tytul)},
                    {P::KwotaK, pole(PoleK::OstKwota)},
                    {P::NrKol, pole(PoleK::NrKol)},
                    {P::NazwaFirmy, pole(PoleK::Skrot)},
                    {P::KodIden, pole(PoleK::KodIden)},
                    {P::NIPK, pole(PoleK::Nip)},
                    {P::KwotaK, pole(PoleK::OstKwota)},
                    {P::Vat, pole(PoleK::OstVat)},
                    {P::KwotaBrutto, pole(PoleK::OstKwota)},
                    {P::Telefon, pole(PoleK::Telefon)},
                    {P::Mail, pole(PoleK::Mail)},
                    {P::NrLok, pole(PoleK::NrLokalu)},
                },
            Kontrahent(r)};
}

KontrahentDoPrzelewu KontrahentZWyszukania(const Rekord& r) {
    const auto pole = [&](PoleK p) { return Pole(r, p); };
    const QString vat = pole(PoleK::OstVat);
    return {Nazwa(r) +
                QList<Przypisanie>{
                    {P::Tytulem1, pole(PoleK::Tytul).trimmed()},
                    {P::NIPK, pole(PoleK::Nip)},
                    {P::KwotaK, pole(PoleK::OstKwota)},
                    {P::KodIden, pole(PoleK::KodIden)},
                    {P::KwotaBrutto, Brutto(r)},
                    {P::Vat, vat.isEmpty() ? QStringLiteral("0") : vat},
                    {P::Poczta, pole(PoleK::Poczta)},
                    {P::NrKol, pole(PoleK::NrKol)},
                    {P::NrLok, pole(PoleK::NrLokalu)},
                    {P::Telefon, pole(PoleK::Telefon)},
                    {P::Mail, pole(PoleK::Mail)},
                    {P::NazwaFirmy, pole(PoleK::Skrot)},
                },
            Kontrahent(r)};
}

qsizetype ZnajdzKontrahenta(const QList<Rekord>& rekordy, const QString& szukany) {
    const QString u = szukany.toUpper();
    for (qsizetype i = 0; i < rekordy.size(); ++i) {
        const QString klucz = Pole(rekordy[i], PoleK::Skrot) + Pole(rekordy[i], PoleK::Nazwa);
        if (klucz.toUpper().contains(u)) return i;
    }
    return -1;
}

bool KwotaDoZapisu(const QString& kwota) {
    return kwota.trimmed().isEmpty() || CzytajGrosze(kwota).has_value();
}

QList<Przypisanie> ZmienZPrzelewu(Rekord& r, const PolaPrzelewu& pola) {
    const auto z = [&](PolePrzelewu p) {
        const auto it = pola.find(p);
        return it == pola.end() ? QString() : it->second;
    };
    // 1-3.
    UstawPole(r, PoleK::Nazwa, z(P::Nazwa1K));
    UstawPole(r, PoleK::Imie, z(P::Nazwa2K));
    const QString skrot = WielkieLitery1250(ZamienCudzyslow(z(P::SkrotK)));
    UstawPole(r, PoleK::Skrot, skrot);
    const struct {
        PoleK pole;
        PolePrzelewu zrodlo;
    } Przepisane[] = {
        {PoleK::Kod, P::KODK},          {PoleK::Miejscowosc, P::AdresK}, {PoleK::Ulica, P::UlicaK},
        {PoleK::NrDomu, P::NumerDomuK}, {PoleK::Bank, P::BankK},         {PoleK::Konto, P::KontoK},
        {PoleK::KodIden, P::KodIden},   {PoleK::Nip, P::NIPK},           {PoleK::Telefon, P::Telefon},
        {PoleK::Mail, P::Mail},
    };
    for (const auto& p : Przepisane)
        UstawPole(r, p.pole, z(p.zrodlo));
    // 4. The bank reads the contractor's identification code from the start of the title.
    QString tytul = ZamienCudzyslow(z(P::Tytulem1));
    const QString kodIden = z(P::KodIden);
    if (!tytul.startsWith(PrefiksNRID) && !kodIden.isEmpty())
        tytul = PrefiksNRID + QLatin1Char('=') + kodIden + QLatin1Char(' ') + tytul;
    UstawPole(r, PoleK::Tytul, WielkieLitery1250(tytul).leftJustified(DlugoscTytulu, QLatin1Char(' '), true));
    // 5.
    const QString kwota = ZamienKropke(z(P::KwotaK));
    UstawPole(r, PoleK::OstKwota, kwota);
    UstawPole(r, PoleK::OstVat, z(P::Vat));
    // 8.
    UstawPole(r, PoleK::NrLokalu, z(P::NrLok));
    UstawPole(r, PoleK::Poczta, z(P::Poczta));
    return {{P::SkrotK, skrot}, {P::Tytulem1, tytul}, {P::KwotaK, kwota}, {P::NazwaFirmy, skrot}};
}
