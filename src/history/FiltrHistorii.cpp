#include "history/FiltrHistorii.h"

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
