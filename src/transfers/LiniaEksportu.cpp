#include "transfers/LiniaEksportu.h"

#include "shared/BladPliku.h"
#include "shared/GroszeDoZapisu.h"
#include "shared/Kodowanie.h"
#include "shared/Kwota.h"
#include "shared/PlikMojejFirmy.h"
#include "shared/TekstPliku.h"

namespace {
// What each exported kind changes in the line; a cash deposit has no row: it is never exported.
struct UkladRodzaju {
    RodzajPrzelewu rodzaj;
    bool tytulWJednymPolu; // structured titles keep their own separators in one 105-character field
    bool doZus;            // beneficiary "ZUS" and the institution's bank number
};
constexpr UkladRodzaju UkladyRodzajow[] = {
    {RodzajPrzelewu::Przelew, false, false},  {RodzajPrzelewu::Skarbowy, true, false},
    {RodzajPrzelewu::Zus, false, true},       {RodzajPrzelewu::PodzielonaPlatnosc, true, false},
    {RodzajPrzelewu::Zlecenie, false, false},
};

constexpr int DlugoscTytulu = 105;
constexpr int CzescTytulu = 35;
constexpr int CyfrKwoty = 17;
constexpr qint64 NajwiekszaKwotaPola = 99'999'999'999'999'999;
constexpr int CyfrKonta = 26;

const UkladRodzaju* ukladRodzaju(RodzajPrzelewu rodzaj) {
    for (const UkladRodzaju& u : UkladyRodzajow)
        if (u.rodzaj == rodzaj) return &u;
    return nullptr;
}

QString cytat(const QString& tekst) {
    return QLatin1Char('"') + tekst + QLatin1Char('"');
}

struct OcenaKwoty {
    std::optional<UsterkaEksportu> usterka;
    qint64 grosze = 0;
};

OcenaKwoty ocenKwote(const QString& splacono) {
    const QString tekst = splacono.trimmed();
    const std::optional<double> kwota = CzytajKwote(tekst);
    if (!kwota) return {UsterkaEksportu::KwotaNieJestKwota};
    if (*kwota <= 0) return {UsterkaEksportu::KwotaNieDodatnia};
    if (tekst.startsWith(QLatin1Char('+'))) return {UsterkaEksportu::KwotaNieJestKwota};
    qsizetype separator = tekst.indexOf(QLatin1Char(','));
    if (separator < 0) separator = tekst.indexOf(QLatin1Char('.'));
    if (separator >= 0 && tekst.size() - separator - 1 > 2) return {UsterkaEksportu::KwotaZaDuzoMiejsc};
    const std::optional<qint64> grosze = GroszeDoZapisu(*kwota);
    if (!grosze || *grosze > NajwiekszaKwotaPola) return {UsterkaEksportu::KwotaZaDuza};
    return {std::nullopt, *grosze};
}

bool poprawneKonto(const QString& konto) {
    const QString cyfry = KontoDoEksportu(konto);
    if (cyfry.size() != CyfrKonta) return false;
    for (QChar z : cyfry)
        if (z < QLatin1Char('0') || z > QLatin1Char('9')) return false;
    return true;
}

QString pierwszyZnakSpozaStrony(const QString& tekst) {
    if (Zapisywalny1250(tekst)) return {}; // nearly always: no search character by character
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const qsizetype dlugosc = tekst[i].isHighSurrogate() && i + 1 < tekst.size() ? 2 : 1;
        if (!Zapisywalny1250(QStringView(tekst).mid(i, dlugosc))) return tekst.mid(i, dlugosc);
        i += dlugosc - 1;
    }
    return {};
}

QString nazwaPola(int pole) {
    if (pole == PoleKontaNadawcy) return QStringLiteral("Konto firmy");
    if (pole == PoleOpisuNadawcy) return QStringLiteral("Nadawca");
    return NazwaPolaPaczki(PolePaczki(pole)).trimmed();
}

QString opisUsterki(UsterkaEksportu usterka, const QString& wartosc, int pole) {
    switch (usterka) {
    case UsterkaEksportu::KwotaNieJestKwota:
        return QStringLiteral("kwota do zapłaty \"%1\" nie jest kwotą").arg(wartosc);
    case UsterkaEksportu::KwotaNieDodatnia:
        return QStringLiteral("kwota do zapłaty \"%1\" nie jest większa od zera").arg(wartosc);
    case UsterkaEksportu::KwotaZaDuzoMiejsc:
        return QStringLiteral("kwota do zapłaty \"%1\" ma więcej niż dwa miejsca po przecinku").arg(wartosc);
    case UsterkaEksportu::KwotaZaDuza:
        return QStringLiteral("kwota do zapłaty \"%1\" jest za duża dla pliku banku").arg(wartosc);
    case UsterkaEksportu::KontoBeneficjenta:
        return QStringLiteral("konto beneficjenta \"%1\" nie ma 26 cyfr").arg(wartosc);
    case UsterkaEksportu::KontoNadawcy:
        return QStringLiteral("konto firmy \"%1\" nie ma 26 cyfr").arg(wartosc);
    case UsterkaEksportu::ZnakSpozaStrony:
        return QStringLiteral("pole \"%1\" zawiera znak \"%2\", którego nie można zapisać w pliku")
            .arg(nazwaPola(pole), wartosc);
    }
    return {};
}

BladEksportu blad(int wiersz, const QString& nazwa, int pole, UsterkaEksportu usterka,
                  const QString& wartosc) {
    const QString kto = wiersz > 0 ? QStringLiteral("Przelew nr %1 (%2)").arg(wiersz).arg(nazwa.trimmed())
                                   : QStringLiteral("Dane firmy");
    return {wiersz, pole, usterka, kto + QStringLiteral(": ") + opisUsterki(usterka, wartosc, pole) + '.'};
}
} // namespace

QString KontoDoEksportu(const QString& konto) {
    QString wynik = konto.trimmed();
    wynik.remove(QLatin1Char(' '));
    wynik.remove(QLatin1Char('-'));
    return wynik;
}

std::optional<qint64> GroszeDoEksportu(const QString& splacono) {
    const OcenaKwoty ocena = ocenKwote(splacono);
    if (ocena.usterka) return std::nullopt;
    return ocena.grosze;
}

std::optional<BladEksportu> SprawdzNadawceEksportu(const NadawcaEksportu& nadawca) {
    if (!poprawneKonto(nadawca.konto))
        return blad(0, {}, PoleKontaNadawcy, UsterkaEksportu::KontoNadawcy, nadawca.konto);
    const QString znak = pierwszyZnakSpozaStrony(nadawca.opis);
    if (!znak.isEmpty()) return blad(0, {}, PoleOpisuNadawcy, UsterkaEksportu::ZnakSpozaStrony, znak);
    return std::nullopt;
}

std::optional<BladEksportu> SprawdzPrzelewDoEksportu(const TekstyRekorduPaczki& przelew, int wiersz) {
    const QString& nazwa = przelew[PaczkaNazwa1];
    const OcenaKwoty kwota = ocenKwote(przelew[PaczkaSplacono]);
    if (kwota.usterka) return blad(wiersz, nazwa, PaczkaSplacono, *kwota.usterka, przelew[PaczkaSplacono]);
    if (!poprawneKonto(przelew[PaczkaKonto]))
        return blad(wiersz, nazwa, PaczkaKonto, UsterkaEksportu::KontoBeneficjenta, przelew[PaczkaKonto]);
    for (int pole = 0; pole < ElementowPaczki; ++pole) {
        const QString znak = pierwszyZnakSpozaStrony(przelew[pole]);
        if (!znak.isEmpty()) return blad(wiersz, nazwa, pole, UsterkaEksportu::ZnakSpozaStrony, znak);
    }
    return std::nullopt;
}

std::optional<BladEksportu> SprawdzPaczkeDoEksportu(const QList<TekstyRekorduPaczki>& przelewy,
                                                    const NadawcaEksportu& nadawca) {
    if (auto b = SprawdzNadawceEksportu(nadawca)) return b;
    for (qsizetype i = 0; i < przelewy.size(); ++i)
        if (auto b = SprawdzPrzelewDoEksportu(przelewy[i], int(i + 1))) return b;
    return std::nullopt;
}

QByteArray LiniaEksportu(const TekstyRekorduPaczki& przelew, RodzajPrzelewu rodzaj,
                         const NadawcaEksportu& nadawca, const QDate& dzien, NumerBankuNadawcy numerBanku) {
    const UkladRodzaju* uklad = ukladRodzaju(rodzaj);
    if (!uklad) throw BladPliku(NrBledu::NieprawidlowyArgument, {});
    if (SprawdzNadawceEksportu(nadawca) || SprawdzPrzelewDoEksportu(przelew, 1))
        throw BladPliku(NrBledu::NiezgodnyTyp, {});

    const qint64 grosze = *GroszeDoEksportu(przelew[PaczkaSplacono]);
    const QString beneficjent =
        uklad->doZus ? QStringLiteral("ZUS")
                     : OpisNadawcy(TekstDoCytatu(przelew[PaczkaNazwa1]), TekstDoCytatu(przelew[PaczkaNazwa2]),
                                   TekstDoCytatu(przelew[PaczkaKod]), TekstDoCytatu(przelew[PaczkaAdres]),
                                   TekstDoCytatu(przelew[PaczkaUlica]), TekstDoCytatu(przelew[PaczkaNrDomu]));
    QString tytul = WielkieLitery1250(TekstDoCytatu(przelew[PaczkaTytulem]))
                        .leftJustified(DlugoscTytulu, QLatin1Char(' '), true);
    if (!uklad->tytulWJednymPolu)
        tytul = tytul.left(CzescTytulu) + QLatin1Char('|') + tytul.mid(CzescTytulu, CzescTytulu) +
                QLatin1Char('|') + tytul.mid(2 * CzescTytulu);

    const QStringList elementy = {
        KodTransakcji(rodzaj),
        dzien.toString(QStringLiteral("yyyyMMdd")),
        QStringLiteral("%1").arg(grosze, CyfrKwoty, 10, QLatin1Char('0')),
        numerBanku == NumerBankuNadawcy::Bank ? QStringLiteral("86020000") : QStringLiteral("0"),
        QStringLiteral("0"),
        cytat(KontoDoEksportu(nadawca.konto)),
        cytat(KontoDoEksportu(przelew[PaczkaKonto])),
        cytat(TekstDoCytatu(nadawca.opis)),
        cytat(beneficjent),
        QStringLiteral("0"),
        uklad->doZus ? QStringLiteral("60000002") : QStringLiteral("0"),
        cytat(tytul),
        cytat({}),
        cytat({}),
        cytat(KlasyfikacjaPrzelewu(rodzaj)),
    };
    return Koduj1250(elementy.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
}
