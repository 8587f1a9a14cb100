#include "history/FiltrHistorii.h"

#include "shared/Kodowanie.h"
#include "shared/TekstPliku.h"
#include "transfers/PlikHistorii.h"
#include "transfers/RekordPaczki.h"

#include <QDate>
#include <QRegularExpression>

namespace {
constexpr int DlugoscSkrotu = 8;
const QString Wszystkie = QStringLiteral("WSZYSTKI");

QString Klucz(const QString& rok, const QString& miesiac, const QString& dzien) {
    const QDate data(rok.toInt(), miesiac.toInt(), dzien.toInt());
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// "dd-mm-yyyy" as typed into the bounds.
QString KluczGranicy(const QString& tekst) {
    static const QRegularExpression wzor(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((\d\d)-(\d\d)-(\d{4}))")));
    const QRegularExpressionMatch m = wzor.match(tekst.trimmed());
    return m.hasMatch() ? Klucz(m.captured(3), m.captured(2), m.captured(1)) : QString();
}

// A record's date as the transfer window and the payments window write them: "yyyy-mm-dd", or day first.
QString KluczDatyRekordu(const QString& tekst) {
    static const QRegularExpression rokNajpierw(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((\d{4})[-.,/](\d\d)[-.,/](\d\d))")));
    static const QRegularExpression dzienNajpierw(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((\d\d)[-.,/](\d\d)[-.,/](\d{4}))")));
    const QString t = tekst.trimmed();
    if (const QRegularExpressionMatch m = rokNajpierw.match(t); m.hasMatch())
        return Klucz(m.captured(1), m.captured(2), m.captured(3));
    if (const QRegularExpressionMatch m = dzienNajpierw.match(t); m.hasMatch())
        return Klucz(m.captured(3), m.captured(2), m.captured(1));
    return {};
}

bool cyfry(QByteArrayView b, qsizetype od, qsizetype ile, int& liczba) {
    liczba = 0;
    for (qsizetype i = od; i < od + ile; ++i) {
        if (b[i] < '0' || b[i] > '9') return false;
        liczba = liczba * 10 + (b[i] - '0');
    }
    return true;
}

bool separatorDaty(char z) {
    return z == '-' || z == '.' || z == ',' || z == '/';
}

// KluczDatyRekordu of the bytes: no windows-1250 byte above 127 is a digit, so the pattern holds bytewise.
QString KluczDaty1250(QByteArrayView bajty) {
    const QByteArrayView b = Przytnij1250(bajty);
    if (b.size() != 10) return {};
    int rok = 0, miesiac = 0, dzien = 0;
    const bool rokNajpierw = cyfry(b, 0, 4, rok) && separatorDaty(b[4]) && cyfry(b, 5, 2, miesiac) &&
                             separatorDaty(b[7]) && cyfry(b, 8, 2, dzien);
    if (!rokNajpierw && !(cyfry(b, 0, 2, dzien) && separatorDaty(b[2]) && cyfry(b, 3, 2, miesiac) &&
                          separatorDaty(b[5]) && cyfry(b, 6, 4, rok)))
        return {};
    if (!QDate(rok, miesiac, dzien).isValid()) return {};
    const char klucz[8] = {char('0' + rok / 1000), char('0' + rok / 100 % 10), char('0' + rok / 10 % 10),
                           char('0' + rok % 10),   char('0' + miesiac / 10),   char('0' + miesiac % 10),
                           char('0' + dzien / 10), char('0' + dzien % 10)};
    return QString::fromLatin1(klucz, 8);
}
} // namespace

std::optional<FiltrHistorii> FiltrHistorii::Utworz(const QString& skrot, const QString& od,
                                                   const QString& doDaty, Granica* zla) {
    FiltrHistorii f;
    const QString typowany = WielkieLitery1250(skrot.left(DlugoscSkrotu));
    if (typowany != Wszystkie) f.poczatekSkrotu_ = typowany;
    const std::pair<const QString&, Granica> granice[] = {{od, Granica::Od}, {doDaty, Granica::Do}};
    for (const auto& [tekst, granica] : granice) {
        if (tekst.trimmed().isEmpty()) continue;
        const QString klucz = KluczGranicy(tekst);
        if (klucz.isEmpty()) {
            if (zla) *zla = granica;
            return std::nullopt;
        }
        (granica == Granica::Od ? f.od_ : f.do_) = klucz;
    }
    return f;
}

bool FiltrHistorii::przepuszcza(const QString& skrot, const QString& kluczDaty) const {
    if (!poczatekSkrotu_.isEmpty() && !WielkieLitery1250(skrot).startsWith(poczatekSkrotu_)) return false;
    if (!od_.isEmpty() && !(!kluczDaty.isEmpty() && kluczDaty > od_)) return false;
    if (!do_.isEmpty() && !(!kluczDaty.isEmpty() && kluczDaty < do_)) return false;
    return true;
}

QString FiltrHistorii::KluczRekordu(const Rekord& rekord) {
    const QString zaplata = KluczDatyRekordu(rekord.value(PaczkaDataSplaty).tekst());
    return zaplata.isEmpty() ? KluczDatyRekordu(rekord.value(PaczkaTerminSplaty).tekst()) : zaplata;
}

QString FiltrHistorii::KluczWpisu(const Rekord& wpis) {
    return KluczDatyRekordu(wpis.value(WydrukData).tekst());
}

QString FiltrHistorii::KluczRekordu1250(QByteArrayView zaplata, QByteArrayView termin) {
    const QString klucz = KluczDaty1250(zaplata);
    return klucz.isEmpty() ? KluczDaty1250(termin) : klucz;
}

QString FiltrHistorii::KluczWpisu1250(QByteArrayView data) {
    return KluczDaty1250(data);
}
