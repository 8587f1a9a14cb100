/*
 * Builds package file paths from a data folder, year, month and number. It also decides whether a
 * new package may take a number, refusing numbers past the last one, numbers and dates that make
 * no valid name, and names already on disk.
 */
#include "transfers/SciezkaPlikuPaczki.h"

#include "shared/Sciezki.h"

#include <QFileInfo>

QString FolderPaczek(const QString& folderDanych) {
    return Sciezka(folderDanych, QStringLiteral("Paczki"));
}

QString NumerPaczkiNN(int numer) {
    // Pads to at least two digits: 3 gives "03".
    return QStringLiteral("%1").arg(numer, 2, 10, QLatin1Char('0'));
}

std::optional<QString> SciezkaPlikuPaczki(const QString& folderDanych, int rok, int miesiac, int numer) {
    // The year range keeps the year at four digits, so 2020, 7, 3 gives Paczka202007_03.dta and
    // every name keeps the same layout.
    if (numer < 1 || numer > NajwiekszyNumerPaczki || miesiac < 1 || miesiac > 12 || rok < 1 || rok > 9999)
        return std::nullopt;
    const QString nazwa = QStringLiteral("Paczka%1%2_%3.dta")
                              .arg(rok, 4, 10, QLatin1Char('0'))
                              .arg(miesiac, 2, 10, QLatin1Char('0'))
                              .arg(NumerPaczkiNN(numer));
    return Sciezka(folderDanych, {QStringLiteral("Paczki"), nazwa});
}

QString KomunikatWyczerpanejNumeracji() {
    return QStringLiteral("Wyczerpano numerację paczek w tym miesiącu: można założyć najwyżej %1 paczek.")
        .arg(NajwiekszyNumerPaczki);
}

NowaPaczka NowaPaczkaNr(const QString& folderDanych, int rok, int miesiac, int numer) {
    NowaPaczka wynik;
    wynik.numer = numer;
    const std::optional<QString> sciezka = SciezkaPlikuPaczki(folderDanych, rok, miesiac, numer);
    // Checked before the path, so a number past 99, which also has no path, gets the
    // exhausted-numbering text rather than the invalid-number one.
    if (numer > NajwiekszyNumerPaczki) {
        wynik.komunikat = KomunikatWyczerpanejNumeracji();
    } else if (!sciezka) {
        wynik.komunikat =
            QStringLiteral("Nieprawidłowy numer paczki (%1) - popraw numerację paczek.").arg(numer);
    } else if (QFileInfo::exists(*sciezka)) {
        wynik.komunikat = QStringLiteral("Paczka nr %1 już istnieje (%2) - popraw numerację paczek.")
                              .arg(NumerPaczkiNN(numer), *sciezka);
    } else {
        wynik.sciezka = *sciezka;
    }
    return wynik;
}
