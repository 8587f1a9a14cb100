#include "shared/ProceduryPlikowe.h"

#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"

#include <QFileInfo>

namespace {
const QChar Spacja = QLatin1Char(' ');

// Blanks only; a tab is part of the text.
QString PrzytnijSpacje(const QString& tekst) {
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    while (poczatek < koniec && tekst.at(poczatek) == Spacja)
        ++poczatek;
    while (koniec > poczatek && tekst.at(koniec - 1) == Spacja)
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}
} // namespace

QString PlikIstnieje(const QString& sciezka) {
    if (sciezka.isEmpty()) return QStringLiteral("nie");
    return QFileInfo(sciezka).isFile() ? QStringLiteral("tak") : QStringLiteral("nie");
}

void CzyscNumerKonta(QString& konto) {
    const bool krotki = konto.size() < 26;
    konto = PrzytnijSpacje(konto);
    if (krotki) return;
    konto.remove(Spacja);
    konto.remove(QLatin1Char('-'));
}

QString ScisnijNumerKonta(QString& konto) {
    QString wynik = konto;
    // Looking only at the first 33 characters would make an over-long account look valid, so the whole text
    // is compacted and the caller's length check refuses it.
    if (wynik.size() >= 27) wynik.remove(Spacja);
    konto.clear();
    return wynik;
}

void KomunikatBledu(int numerBledu) {
    const QString tytul = QStringLiteral("Błąd");
    switch (numerBledu) {
    case NrBledu::BrakPliku:
        MsgBox(QStringLiteral("Brak zbioru !"), Ikona::Krytyczna, Przyciski::OK, tytul);
        break;
    case NrBledu::NieprawidlowyArgument:
        MsgBox(QStringLiteral("Juz nie ma co usuwać !"), Ikona::Krytyczna, Przyciski::OK, tytul);
        break;
    default:
        break;
    }
}

QString BladWLinii(int numer, int krok) {
    return QStringLiteral("Błąd nr %1 w linii %2").arg(numer).arg(krok);
}

std::optional<QString> TrescUszkodzenia(const BladPliku& blad) {
    if (blad.linia() <= 0) return std::nullopt;
    return blad.opis();
}

QString TrescBledu(const BladPliku& blad, int krok) {
    if (const std::optional<QString> uszkodzenie = TrescUszkodzenia(blad)) return *uszkodzenie;
    const QString tresc = QLatin1Char(' ') + BladWLinii(blad.numer(), krok);
    return blad.opis().isEmpty() ? tresc : tresc + QLatin1Char('\n') + blad.opis();
}
