#include "transfers/DokonczenieOperacji.h"

#include "kolmar/OznaczenieFaktury.h"
#include "shared/BladPliku.h"
#include "shared/DowiazaniaPlikow.h"
#include "shared/NowyPlik.h"
#include "shared/PlikDanych.h"
#include "transfers/FolderDoECorponet.h"
#include "transfers/PlikHistorii.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
const QString Tytul = QStringLiteral("Dokończenie przerwanej operacji");

QString plik(const QString& sciezka) {
    return QDir::toNativeSeparators(sciezka);
}

std::optional<QByteArray> bajty(const QString& sciezka) {
    if (!QFileInfo(sciezka).isFile()) return std::nullopt;
    return CzytajPlik(sciezka);
}

// A file rewritten in one step that the crash cut off before its new name: Qt leaves it as "<name>.XXXXXX".
void usunPozostalosciZapisu(const QString& sciezka) {
    const QFileInfo info(sciezka);
    const QDir folder = info.absoluteDir();
    if (!folder.exists()) return;
    const QStringList wzor{info.fileName() + QStringLiteral(".??????")};
    for (const QString& nazwa : folder.entryList(wzor, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(nazwa));
}

// Bank files were once written whole beside their final name inside DoECorponet; one a crash left there
// goes before the bank's program meets it.
void usunTymczasoweBanku(const QString& folderDanych) {
    const QDir folder(FolderDoECorponet(folderDanych));
    if (!folder.exists()) return;
    for (const QString& nazwa :
         folder.entryList({QStringLiteral("*.TXT.tmp"), QStringLiteral("*.dta.tmp"),
                           PrzedrostekTymczasowegoPlikuBanku + QStringLiteral("*.tmp")},
                          QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(nazwa));
}

// Where an append of the step stands in its file.
enum class StanDopisania { Nietkniety, Dopisany, Czesciowy };

StanDopisania stanDopisania(const KrokOperacji& k, const QByteArray& obecne) {
    if (k.dlugosc >= 0 && obecne.size() == k.dlugosc && obecne.endsWith(k.stare))
        return StanDopisania::Nietkniety;
    // The append may have cut away a tail after the last entry, or begun with a line end.
    if (obecne.endsWith(k.dane) && obecne.size() - k.dane.size() <= std::max<qint64>(k.dlugosc, 0) + 2)
        return StanDopisania::Dopisany;
    return StanDopisania::Czesciowy;
}

// How much of the file the interrupted append left as it was before.
qint64 nietknietaCzesc(const KrokOperacji& k, const QByteArray& obecne) {
    if (k.dlugosc < 0) return 0;
    const qint64 od = k.dlugosc - k.stare.size();
    if (obecne.size() < od) return obecne.size();
    qint64 n = 0;
    while (n < k.stare.size() && od + n < obecne.size() && obecne[od + n] == k.stare[n])
        ++n;
    return od + n;
}

bool zrobiony(const KrokOperacji& k, bool oznaczony) {
    if (oznaczony) return true;
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
    case RodzajKroku::Zastapienie:
        return bajty(k.sciezka) == k.dane;
    case RodzajKroku::Dopisanie: {
        const std::optional<QByteArray> obecne = bajty(k.sciezka);
        return obecne && stanDopisania(k, *obecne) == StanDopisania::Dopisany;
    }
    case RodzajKroku::Znacznik:
        return FakturaOznaczona(k.sciezka, QString::fromUtf8(k.dane));
    }
    return false;
}

void wykonaj(const KrokOperacji& k) {
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
        ZapiszNowyPlik(k.sciezka, k.dane, k.tymczasowa);
        return;
    case RodzajKroku::Dopisanie: {
        const std::optional<QByteArray> obecne = bajty(k.sciezka);
        if (obecne && k.dlugosc >= 0 && stanDopisania(k, *obecne) == StanDopisania::Czesciowy)
            ObetnijPlik(k.sciezka, nietknietaCzesc(k, *obecne));
        DopiszWpisyHistorii(k.sciezka, k.dane);
        return;
    }
    case RodzajKroku::Zastapienie:
        ZapiszBezpiecznie(k.sciezka, k.dane);
        return;
    case RodzajKroku::Znacznik:
        OznaczFakture(k.sciezka, QString::fromUtf8(k.dane));
        return;
    }
}

// False when the step's result cannot be taken back: the bank has taken its file, or an old file was not
// kept.
bool cofnij(const KrokOperacji& k, bool oznaczony) {
    const std::optional<QByteArray> obecne = bajty(k.sciezka);
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
        if (QFileInfo(k.tymczasowa).isFile()) UsunPlik(k.tymczasowa);
        if (obecne == k.dane) UsunPlik(k.sciezka);
        return obecne || !oznaczony;
    case RodzajKroku::Dopisanie:
        if (!obecne) return true;
        switch (stanDopisania(k, *obecne)) {
        case StanDopisania::Nietkniety:
            return true;
        case StanDopisania::Dopisany:
            if (k.dlugosc < 0 && obecne->size() == k.dane.size())
                ObetnijPlik(k.sciezka, -1);
            else
                ObetnijPlik(k.sciezka,
                            std::min(std::max<qint64>(k.dlugosc, 0), obecne->size() - k.dane.size()));
            return true;
        case StanDopisania::Czesciowy:
            ObetnijPlik(k.sciezka, nietknietaCzesc(k, *obecne));
            return true;
        }
        return true;
    case RodzajKroku::Zastapienie:
        if (obecne != k.dane) return true;
        switch (k.cofniecie) {
        case Cofniecie::Brak:
            return false;
        case Cofniecie::Usun:
            UsunPlik(k.sciezka);
            return true;
        case Cofniecie::Obetnij:
            ObetnijPlik(k.sciezka, k.dlugosc);
            return true;
        case Cofniecie::Przywroc:
            ZapiszBezpiecznie(k.sciezka, k.stare);
            return true;
        }
        return false;
    case RodzajKroku::Znacznik:
        return true;
    }
    return false;
}

bool daSieCofnac(const KrokOperacji& k, bool oznaczony) {
    if (k.rodzaj == RodzajKroku::NowyPlik) return !oznaczony || QFileInfo(k.sciezka).isFile();
    if (k.rodzaj == RodzajKroku::Zastapienie) return k.cofniecie != Cofniecie::Brak;
    return true;
}

QString opisKroku(const KrokOperacji& k) {
    switch (k.rodzaj) {
    case RodzajKroku::NowyPlik:
        return QStringLiteral("zapisano plik %1").arg(plik(k.sciezka));
    case RodzajKroku::Dopisanie:
        return QStringLiteral("dopisano wpisy do pliku %1").arg(plik(k.sciezka));
    case RodzajKroku::Zastapienie:
        return QStringLiteral("zapisano nową treść pliku %1").arg(plik(k.sciezka));
    case RodzajKroku::Znacznik:
        return QStringLiteral("oznaczono jako zapłaconą fakturę %1").arg(plik(k.sciezka));
    }
    return {};
}

QString lista(const QStringList& pozycje) {
    QString t;
    for (const QString& p : pozycje)
        t += QStringLiteral("\n- ") + p;
    return t;
}

QString powod(const BladPliku& b) {
    if (b.numer() == NrBledu::BrakPliku || b.numer() == NrBledu::BrakSciezki)
        return QStringLiteral("brak pliku");
    QString t = QStringLiteral("błąd nr %1").arg(b.numer());
    if (!b.opis().isEmpty()) t += QStringLiteral(" (") + b.opis() + QLatin1Char(')');
    return t;
}

void usunDziennikUszkodzony(const QString& sciezka, QString& gdzie) {
    gdzie = sciezka + QStringLiteral(".uszkodzony");
    QFile::remove(gdzie);
    if (!QFile::rename(sciezka, gdzie)) gdzie.clear();
}
} // namespace

WynikDokonczenia DokonczPrzerwanaOperacje(const QString& folderDanych) {
    WynikDokonczenia w;
    const QString sciezka = SciezkaDziennika(folderDanych);
    usunPozostalosciZapisu(sciezka);
    usunTymczasoweBanku(folderDanych);
    if (!QFileInfo(sciezka).isFile()) return w;

    const auto komunikat = [&](const QString& tresc, Ikona ikona) {
        w.komunikat = Komunikat{tresc, ikona, Przyciski::OK, Tytul};
    };
    std::optional<DziennikOperacji> d;
    try {
        d = RozbierzDziennik(CzytajPlik(sciezka));
    } catch (const BladPliku& b) {
        w.stan = StanDokonczenia::Pozostala;
        komunikat(QStringLiteral("Nie można odczytać dziennika przerwanej operacji %1 (%2) - sprawdź folder "
                                 "danych przed przeniesieniem paczki lub archiwizacją.")
                      .arg(plik(sciezka), powod(b)),
                  Ikona::Krytyczna);
        return w;
    }
    // Its steps name files by their paths: one outside the data and Kolmar folders is no step of this
    // program's, and nothing of such a journal is done.
    if (d && !std::all_of(d->kroki.begin(), d->kroki.end(), [&](const KrokOperacji& k) {
            return WFolderachZapisu(k.sciezka, folderDanych) &&
                   (k.tymczasowa.isEmpty() || WFolderachZapisu(k.tymczasowa, folderDanych));
        }))
        d.reset();
    if (!d) {
        QString gdzie;
        usunDziennikUszkodzony(sciezka, gdzie);
        w.stan = gdzie.isEmpty() ? StanDokonczenia::Pozostala : StanDokonczenia::Brak;
        komunikat(QStringLiteral("Dziennik przerwanej operacji %1 jest uszkodzony, więc program nie wie, "
                                 "co tamta operacja zmieniła - sprawdź ostatnio przeniesione paczki i plik "
                                 "historii.%2")
                      .arg(plik(sciezka), gdzie.isEmpty() ? QString()
                                                          : QStringLiteral("\nDziennik przeniesiono do ") +
                                                                plik(gdzie) + QLatin1Char('.')),
                  Ikona::Krytyczna);
        return w;
    }

    QStringList wczesniej, teraz, nieoznaczone;
    qsizetype nieudany = -1;
    std::optional<BladPliku> blad;
    for (qsizetype i = 0; i < d->kroki.size(); ++i) {
        const KrokOperacji& k = d->kroki[i];
        try {
            if (zrobiony(k, d->zrobione.contains(int(i)))) {
                wczesniej << opisKroku(k);
                continue;
            }
            wykonaj(k);
            teraz << opisKroku(k);
        } catch (const BladPliku& b) {
            // An invoice that cannot be marked is named; the operation is finished without it.
            if (k.rodzaj == RodzajKroku::Znacznik) {
                nieoznaczone << plik(k.sciezka) + QStringLiteral(" - ") + powod(b);
                continue;
            }
            nieudany = i;
            blad = b;
            break;
        }
    }
    const QString naglowek =
        QStringLiteral("Operacja \"%1\" została przerwana (zamknięcie programu, awaria lub brak zasilania).")
            .arg(d->nazwa);

    if (nieudany >= 0) {
        QStringList niecofniete;
        // A bank file the bank has taken, or a last step done, cannot be undone: then nothing is, and the
        // operation stays as far as it got for the next try.
        for (qsizetype i = 0; i < nieudany; ++i)
            if (!daSieCofnac(d->kroki[i], d->zrobione.contains(int(i))))
                niecofniete << plik(d->kroki[i].sciezka);
        for (qsizetype i = nieudany; i >= 0 && niecofniete.isEmpty(); --i) {
            const KrokOperacji& k = d->kroki[i];
            try {
                if (!cofnij(k, d->zrobione.contains(int(i)))) niecofniete << plik(k.sciezka);
            } catch (const BladPliku&) {
                niecofniete << plik(k.sciezka);
            }
        }
        const QString przyczyna = QStringLiteral("Nie udało się jej dokończyć: plik %1 - %2.")
                                      .arg(plik(d->kroki[nieudany].sciezka), powod(*blad));
        if (!niecofniete.isEmpty()) {
            w.stan = StanDokonczenia::Pozostala;
            komunikat(naglowek + QLatin1Char('\n') + przyczyna +
                          QStringLiteral("\nNie udało się jej też cofnąć - sprawdź pliki:") +
                          lista(niecofniete) +
                          QStringLiteral("\nProgram spróbuje ją dokończyć przy następnym uruchomieniu."),
                      Ikona::Krytyczna);
            return w;
        }
        for (const KrokOperacji& k : d->kroki)
            if (k.rodzaj == RodzajKroku::NowyPlik && QFileInfo(k.tymczasowa).isFile())
                QFile::remove(k.tymczasowa);
        try {
            UsunDziennik(folderDanych);
        } catch (const BladPliku&) {
        }
        w.stan = StanDokonczenia::Cofnieta;
        komunikat(
            naglowek + QLatin1Char('\n') + przyczyna +
                QStringLiteral("\nProgram ją cofnął: pliki są takie, jak przed nią. Wykonaj ją ponownie."),
            Ikona::Krytyczna);
        return w;
    }

    for (const KrokOperacji& k : d->kroki) {
        if (k.rodzaj == RodzajKroku::NowyPlik && QFileInfo(k.tymczasowa).isFile())
            QFile::remove(k.tymczasowa);
        usunPozostalosciZapisu(k.sciezka);
    }
    try {
        UsunDziennik(folderDanych);
    } catch (const BladPliku&) {
        // Finished twice is finished once: the next start finds every step done.
    }
    w.stan = StanDokonczenia::Dokonczona;
    QString tresc = naglowek + QStringLiteral("\nProgram ją dokończył.");
    if (!teraz.isEmpty()) tresc += QStringLiteral("\nTeraz:") + lista(teraz);
    if (!wczesniej.isEmpty()) tresc += QStringLiteral("\nPrzed przerwaniem:") + lista(wczesniej);
    if (!nieoznaczone.isEmpty())
        tresc += QStringLiteral("\nNie oznaczono jako zapłaconych faktur:") + lista(nieoznaczone);
    komunikat(tresc, nieoznaczone.isEmpty() ? Ikona::Informacja : Ikona::Wykrzyknik);
    return w;
}

bool DokonczPrzedOperacja(const QString& folderDanych) {
    const WynikDokonczenia w = DokonczPrzerwanaOperacje(folderDanych);
    if (w.komunikat) MsgBox(*w.komunikat);
    return w.stan != StanDokonczenia::Pozostala;
}

ZapisDziennika::ZapisDziennika(QString folderDanych, DziennikOperacji dziennik)
    : folder_(std::move(folderDanych)) {
    ZapiszDziennik(folder_, dziennik);
}

void ZapisDziennika::zrobiony(int krok) {
    try {
        OznaczKrokDziennika(folder_, krok);
    } catch (const BladPliku&) {
        // Without the mark the step is judged by its file, as it was before marks.
    }
}

void ZapisDziennika::zakoncz() {
    try {
        UsunDziennik(folder_);
    } catch (const BladPliku&) {
    }
}
