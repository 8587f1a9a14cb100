/*
 * Helpers for file existence, bank account texts and the wording of file errors shown to the user.
 * Error text runs TrescBledu, then OpisBleduPliku, then TrescUszkodzenia: damage at a known line
 * is told first, then a message built from the error number and path. Only when neither applies is
 * a step-number line used. The account helpers trim with PrzytnijSpacje, which treats only U+0020
 * as a blank.
 */
#include "shared/ProceduryPlikowe.h"

#include "shared/BladPliku.h"
#include "shared/Komunikaty.h"

#include <QDir>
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
    // An empty path is answered without asking the file system.
    if (sciezka.isEmpty()) return QStringLiteral("nie");
    return QFileInfo(sciezka).isFile() ? QStringLiteral("tak") : QStringLiteral("nie");
}

void CzyscNumerKonta(QString& konto) {
    // Length is taken before trimming: a 25-character account padded with two outer blanks counts
    // 27, so it also loses its inner dashes and blanks.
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
    // The copy is taken before the clear, so the result survives the emptied argument.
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
    // BladWLinii(62, 3) gives "Błąd nr 62 w linii 3".
    return QStringLiteral("Błąd nr %1 w linii %2").arg(numer).arg(krok);
}

std::optional<QString> TrescUszkodzenia(const BladPliku& blad) {
    // A line of zero or less means the error is not damage at a line.
    if (blad.linia() <= 0) return std::nullopt;
    return blad.opis();
}

namespace {
QString natywna(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}
} // namespace

std::optional<QString> OpisBleduPliku(const BladPliku& b) {
    if (const std::optional<QString> uszkodzenie = TrescUszkodzenia(b)) return *uszkodzenie;
    // Without a path the message could name no file, so the window's own form is used.
    if (b.sciezka().isEmpty()) return std::nullopt;
    const QString plik = natywna(b.sciezka());
    QString opis;
    switch (b.numer()) {
    case NrBledu::BrakPliku:
        opis = QStringLiteral("Brak pliku %1 - sprawdź, czy nie został przeniesiony albo usunięty.").arg(plik);
        break;
    case NrBledu::BrakSciezki:
        opis = QStringLiteral("Brak folderu %1 - sprawdź, czy folder jest dostępny i czy nie zmienił nazwy.")
                   .arg(natywna(QFileInfo(b.sciezka()).path()));
        break;
    case NrBledu::PelnyDysk:
        opis = QStringLiteral("Na dysku z plikiem %1 zabrakło miejsca - zwolnij na nim miejsce i spróbuj "
                              "ponownie.")
                   .arg(plik);
        break;
    case NrBledu::BladDostepu:
        // The file layer's words say more where it has them: a link, a file changed since it was read.
        if (!b.opis().isEmpty()) return b.opis();
        opis = QStringLiteral("Program nie ma dostępu do pliku %1: plik albo jego folder jest tylko do odczytu, brak "
                              "do nich prawa albo plik jest otwarty w innym programie - sprawdź to i spróbuj "
                              "ponownie.")
                   .arg(plik);
        break;
    case NrBledu::PlikJuzIstnieje:
        // As for access errors, the file layer's words replace the built message when it has any.
        if (!b.opis().isEmpty()) return b.opis();
        opis = QStringLiteral("Plik %1 już istnieje - program go nie nadpisze.").arg(plik);
        break;
    case NrBledu::KoniecPliku:
    case NrBledu::NiezgodnyTyp:
        // Damage without its line, or a file shorter than a window shows: only the file layer's words
        // can tell which.
        if (!b.opis().isEmpty()) return b.opis();
        return std::nullopt;
    case NrBledu::PlikJuzOtwarty:
        opis = QStringLiteral("Plik %1 jest otwarty w innym programie - zamknij go i spróbuj ponownie.").arg(plik);
        break;
    case NrBledu::ZaDuzyPlik:
        if (!b.opis().isEmpty()) return b.opis();
        return std::nullopt;
    default:
        return std::nullopt;
    }
    // For the cases that reach here, the file layer's words go on a new line below the built
    // message.
    if (!b.opis().isEmpty()) opis += QLatin1Char('\n') + b.opis();
    return opis;
}

QString TrescBledu(const BladPliku& blad, int krok) {
    if (const std::optional<QString> opis = OpisBleduPliku(blad)) return *opis;
    const QString tresc = QLatin1Char(' ') + BladWLinii(blad.numer(), krok);
    // This is reached for errors with no path or with an unexplained number. The file layer's
    // words, if any, still follow on the next line.
    return blad.opis().isEmpty() ? tresc : tresc + QLatin1Char('\n') + blad.opis();
}
