#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The journal of an operation that changes several files (the bank export, the payments move and package
// save, the year archive): written whole before the operation's first change, removed after its last. It
// holds everything each step needs to be finished, or taken back, after a crash: the program finds it at
// start and before the next such operation.
//
// Its bytes are the program's own: a header line, the operation's name, then each step as a line of numbers
// followed by its texts, each text as its length on a line of its own and the bytes after it; "KONIEC"
// closes what was written in one piece, and a line "Z <step>" is appended for each step done since.

enum class RodzajKroku {
    NowyPlik,    // a file that must not take another's place, written as `tymczasowa` and then renamed
    Dopisanie,   // `dane` appended to a file of `dlugosc` bytes (-1: none) whose last bytes were `stare`
    Zastapienie, // the whole file replaced by `dane`
    Znacznik,    // the payment marker `dane` (UTF-8) into a purchase invoice
};

// How a replacement is taken back.
enum class Cofniecie {
    Brak,     // never needed: the operation's last step
    Usun,     // the file did not exist
    Obetnij,  // the new file begins with the old one, `dlugosc` bytes long
    Przywroc, // `stare` is the old file
};

struct KrokOperacji {
    RodzajKroku rodzaj = RodzajKroku::Zastapienie;
    QString sciezka;
    QByteArray dane;
    QString tymczasowa;
    qint64 dlugosc = -1;
    QByteArray stare;
    Cofniecie cofniecie = Cofniecie::Brak;
    bool operator==(const KrokOperacji&) const = default;
};

struct DziennikOperacji {
    QString nazwa; // the operation as the user is told about it
    QList<KrokOperacji> kroki;
    QList<int> zrobione; // steps marked done after the journal was written, from 0
    bool operator==(const DziennikOperacji&) const = default;
};

inline const QString NazwaPlikuDziennika = QStringLiteral("Tramel.dziennik");
QString SciezkaDziennika(const QString& folderDanych);

QByteArray ZlozDziennik(const DziennikOperacji& dziennik);
// std::nullopt for bytes the program did not write whole: a journal is replaced in one step, so that is
// another program's file or a damaged disk.
std::optional<DziennikOperacji> RozbierzDziennik(const QByteArray& dane);

KrokOperacji KrokNowegoPliku(const QString& sciezka, const QByteArray& dane, const QString& tymczasowa);
// `dlugosc` for Cofniecie::Obetnij, `stare` for Cofniecie::Przywroc.
KrokOperacji KrokZastapienia(const QString& sciezka, const QByteArray& dane, Cofniecie cofniecie,
                             qint64 dlugosc = -1, const QByteArray& stare = {});
KrokOperacji KrokZnacznika(const QString& sciezka, const QString& znacznik);
// The step of an append: the file's length and last bytes now, to tell after a crash whether `dane` landed.
KrokOperacji KrokDopisania(const QString& sciezka, const QByteArray& dane);

// Each throws BladPliku.
void ZapiszDziennik(const QString& folderDanych, const DziennikOperacji& dziennik);
// Notes that a step is done, for a step whose result a third party may take away (the bank its file).
void OznaczKrokDziennika(const QString& folderDanych, int krok);
void UsunDziennik(const QString& folderDanych);
