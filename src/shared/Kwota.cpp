#include "shared/Kwota.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
const QRegularExpression WzorKwoty(QStringLiteral(R"(^([+-]?)(\d*)(?:[.,](\d*))?$)"));
}

std::optional<qint64> CzytajGrosze(const QString& tekst) {
    const auto m = WzorKwoty.match(tekst.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QString calosc = m.captured(2);
    QString ulamek = m.captured(3);
    if (calosc.isEmpty() && ulamek.isEmpty()) return std::nullopt;
    if (calosc.size() > 15) return std::nullopt;
    const bool zaokraglijWGore = ulamek.size() > 2 && ulamek[2] >= QLatin1Char('5');
    ulamek = ulamek.left(2).leftJustified(2, QLatin1Char('0'));
    qint64 grosze = (calosc.isEmpty() ? 0 : calosc.toLongLong()) * 100 + ulamek.toLongLong();
    if (zaokraglijWGore) ++grosze;
    return m.captured(1) == QLatin1String("-") ? -grosze : grosze;
}

std::optional<double> CzytajKwote(const QString& tekst) {
    const auto m = WzorKwoty.match(tekst.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
    QString c = tekst.trimmed();
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    if (c.endsWith(QLatin1Char('.'))) c.chop(1);
    bool ok = false;
    const double wartosc = QLocale::c().toDouble(c, &ok);
    if (!ok) return std::nullopt;
    return wartosc;
}

QString GroszeNaTekst(qint64 grosze) {
    const qint64 bez = grosze < 0 ? -grosze : grosze;
    return QStringLiteral("%1%2,%3")
        .arg(grosze < 0 ? QStringLiteral("-") : QString())
        .arg(bez / 100)
        .arg(bez % 100, 2, 10, QLatin1Char('0'));
}
