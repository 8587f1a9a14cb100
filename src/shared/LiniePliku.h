#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Files whose records stand one to a line are read line by line, so that a damaged line is reported where
// it is and never shifts the records after it.

// A line is a place in the bytes it was cut from: nothing is copied, so those bytes must outlive it.
struct LiniaPliku {
    QByteArrayView tresc;   // the line without its end
    QByteArrayView koniec;  // "\r\n", "\n", or "" for a last line that has none
    int numer = 0;          // from 1
    qsizetype poczatek = 0; // where the line starts in the file
    bool pusta() const;     // nothing but blanks
    QByteArrayView bajty() const { return QByteArrayView(tresc.data(), tresc.size() + koniec.size()); }
    qsizetype poKoncu() const { return poczatek + tresc.size() + koniec.size(); }
};

// The lines of the file's text: lines end at CR LF or a lone LF, a lone CR stays inside its line. A final
// Ctrl-Z (on a line of its own or stuck to the last line) and what follows it are no line: the file's tail
// (KoniecTekstuPliku). Blank lines are lines; the reader of each kind passes over them.
class LinieDanych {
  public:
    explicit LinieDanych(QByteArrayView dane);
    // The next line into `linia`; false after the last.
    bool nastepna(LiniaPliku& linia);

  private:
    QByteArrayView dane_;
    qsizetype koniec_;
    qsizetype poczatek_ = 0;
    int numer_ = 0;
};
// Every line at once, for a reader that looks ahead.
QList<LiniaPliku> PodzielNaLinie(QByteArrayView dane);

// A line that holds no record of the file: the file, the line from 1 and the error number (62 a record cut
// short, 13 a line of a kind the file does not have).
struct UszkodzonaLinia {
    QString plik;
    int linia = 0;
    int numer = 0;
};
// "Błąd nr 62 w linii 3 pliku <path>".
QString OpisUszkodzonejLinii(const UszkodzonaLinia& linia);
// The same with what the user must do about it, for a box that tells the damage alone: one line number,
// the damaged line's.
QString OpisDoPoprawy(const UszkodzonaLinia& linia);
