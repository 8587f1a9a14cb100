#include "shared/Sciezki.h"

#include <QDir>
#include <QRegularExpression>

QString Sciezka(const QString& folder, const QStringList& czesci) {
    QString wynik = folder;
    for (const QString& czesc : czesci)
        wynik = wynik.isEmpty() ? czesc : QDir(wynik).filePath(czesc);
    return wynik;
}

bool PoprawnySkrotFirmy(const QString& skrot) {
    if (skrot.isEmpty() || skrot == QLatin1String(".") || skrot == QLatin1String("..")) return false;
    static const QString Zakazane = QStringLiteral("/\\:*?<>|");
    for (const QChar z : skrot) {
        if (Zakazane.contains(z) || z.category() == QChar::Other_Control) return false;
    }
    return true;
}

bool PoprawnaNazwaFakturyZakupu(const QString& nazwa) {
    static const QRegularExpression wzor(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(Fz\d{9}\.dat)")),
        QRegularExpression::CaseInsensitiveOption);
    return wzor.match(nazwa).hasMatch();
}

bool PoprawnyRok(const QString& rok) {
    static const QRegularExpression wzor(QRegularExpression::anchoredPattern(QStringLiteral(R"(\d{4})")));
    return wzor.match(rok).hasMatch();
}

QString ZnajdzBezWielkosciLiter(const QString& folder, const QStringList& czesci) {
    QString wynik = folder;
    for (const QString& czesc : czesci) {
        const QDir katalog(wynik.isEmpty() ? QStringLiteral(".") : wynik);
        QString znaleziona = czesc;
        if (!katalog.exists(czesc)) {
            const QStringList wpisy =
                katalog.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& wpis : wpisy) {
                if (wpis.compare(czesc, Qt::CaseInsensitive) == 0) {
                    znaleziona = wpis;
                    break;
                }
            }
        }
        wynik = Sciezka(wynik, znaleziona);
    }
    return wynik;
}
