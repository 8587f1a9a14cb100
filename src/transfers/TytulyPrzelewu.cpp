#include "transfers/TytulyPrzelewu.h"

#include <QStringList>

QString OpisOkresu(const QString& symbol, const QString& okres, const QString& nrOkresu, const QString& rok) {
    return QStringList{symbol, QStringLiteral(" za "), okres, nrOkresu, QStringLiteral("- 20"), rok}.join(
        QString());
}

QString TytulSkarbowy(const QString& nipPesel, const QString& rok, const QString& okres,
                      const QString& nrOkresu, const QString& symbol) {
    return QStringList{QStringLiteral("/TI/"),
                       QStringLiteral("N"),
                       nipPesel,
                       QStringLiteral("/OKR/"),
                       rok,
                       okres,
                       nrOkresu,
                       QStringLiteral("/SFP/"),
                       symbol,
                       QStringLiteral("|"),
                       QStringLiteral("/TXT/"),
                       OpisOkresu(symbol, okres, nrOkresu, rok)}
        .join(QString());
}

QString TytulPodzielonejPlatnosci(const QString& vat, const QString& nipKontrahenta,
                                  const QString& numerFaktury, const QString& opisOkresu) {
    return QStringList{QStringLiteral("/VAT/"), vat,          QStringLiteral("/IDC/"), nipKontrahenta,
                       QStringLiteral("/INV/"), numerFaktury, QStringLiteral("/TXT/"), opisOkresu}
        .join(QString());
}
