/*
 * Reads and writes the 22-character payment marker, which holds a two-digit package number, a
 * ten-character amount and a ten-character date. Reading takes the package number from a marker of
 * any length, but the amount and date only from one of full length. Writing refuses any marker
 * that would not come out at exactly 22 characters.
 */
#include "kolmar/ZnacznikPlatnosci.h"

#include "shared/GroszeDoZapisu.h"
#include "shared/Kwota.h"
#include "shared/KwotaTolerancyjna.h"

#include <cmath>

namespace {
constexpr int DlugoscKwoty = 10;
constexpr int DlugoscDaty = 10;

bool cyfry(const QString& tekst, std::initializer_list<int> pozycje) {
    for (int i : pozycje)
        if (tekst[i] < QLatin1Char('0') || tekst[i] > QLatin1Char('9')) return false;
    return true;
}

// The separators are not looked at: markers written on other days used other ones.
QDate dataZnacznika(const QString& tekst) {
    if (tekst.size() != DlugoscDaty) return {};
    // Year first (yyyy?mm?dd): only the digit positions are checked, so any separators pass.
    if (cyfry(tekst, {0, 1, 2, 3, 5, 6, 8, 9}))
        return QDate(tekst.left(4).toInt(), tekst.mid(5, 2).toInt(), tekst.mid(8, 2).toInt());
    // Day first (dd?mm?yyyy); text fitting neither form gives an invalid QDate.
    if (cyfry(tekst, {0, 1, 3, 4, 6, 7, 8, 9}))
        return QDate(tekst.mid(6, 4).toInt(), tekst.mid(3, 2).toInt(), tekst.left(2).toInt());
    return {};
}
} // namespace

ZnacznikPlatnosci OdczytajZnacznikPlatnosci(const QString& znacznik) {
    ZnacznikPlatnosci wynik;
    // Read even from a short marker, so one cut after its number still counts as paid; a
    // fractional reading is truncated toward zero.
    const double numer = CzytajKwoteTolerancyjnie(QStringView(znacznik).left(2));
    wynik.numerPaczki = int(std::trunc(numer));
    if (znacznik.size() != DlugoscZnacznikaPlatnosci) return wynik;
    wynik.grosze =
        GroszeDoZapisu(CzytajKwoteTolerancyjnie(QStringView(znacznik).mid(2, DlugoscKwoty))).value_or(0);
    wynik.tekstDaty = znacznik.right(DlugoscDaty);
    wynik.data = dataZnacznika(wynik.tekstDaty);
    return wynik;
}

std::optional<QString> ZlozZnacznikPlatnosci(int numerPaczki, qint64 grosze, const QDate& data) {
    const QString kwota = GroszeNaTekst(grosze);
    if (numerPaczki < 1 || numerPaczki > 99 || kwota.size() > DlugoscKwoty || !data.isValid())
        return std::nullopt;
    const QString znacznik = QStringLiteral("%1").arg(numerPaczki, 2, 10, QLatin1Char('0')) +
                             kwota.rightJustified(DlugoscKwoty, QLatin1Char(' ')) +
                             data.toString(QStringLiteral("yyyy-MM-dd"));
    if (znacznik.size() != DlugoscZnacznikaPlatnosci) return std::nullopt; // a year of other than 4 digits
    return znacznik;
}
