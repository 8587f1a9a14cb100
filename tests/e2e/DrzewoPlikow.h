#pragma once

#include "shared/Kodowanie.h"
#include "support/PelnyDysk.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <utility>

// The two folders a month's run writes to: the program's data folder and Kolmar's data folder.
struct Foldery {
    QString dane;
    QString kolmar;
};

// Every file of both folders by "Dane/<path>" and "Kolmar/<path>", with its bytes.
using Drzewo = std::map<QString, QByteArray>;

inline void DodajPliki(Drzewo& drzewo, const QString& folder, const QString& przedrostek) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        drzewo[przedrostek + QDir(folder).relativeFilePath(sciezka)] = BajtyPliku(sciezka);
    }
}

inline Drzewo CzytajDrzewo(const Foldery& f) {
    Drzewo d;
    DodajPliki(d, f.dane, QStringLiteral("Dane/"));
    DodajPliki(d, f.kolmar, QStringLiteral("Kolmar/"));
    return d;
}

// Golden files name the two folders by the tokens <DANE> and <KOLMAR>: the settings and the own company hold
// the folders' paths, which differ from run to run.
inline QByteArray Rozwin(QByteArray b, const Foldery& f) {
    return b.replace("<DANE>", QFile::encodeName(f.dane)).replace("<KOLMAR>", QFile::encodeName(f.kolmar));
}
inline QByteArray Zwin(QByteArray b, const Foldery& f) {
    return b.replace(QFile::encodeName(f.dane), "<DANE>").replace(QFile::encodeName(f.kolmar), "<KOLMAR>");
}

// The golden files of one step: the files the step writes, under tests/fixtures/e2e/<step>/Dane and
// .../Kolmar; its printouts, one document a file, under .../Wydruki.
inline Drzewo WzorzecKroku(const QString& krok, const QString& podfolder) {
    Drzewo d;
    const QString folder = Fixture(QStringLiteral("e2e/") + krok + QLatin1Char('/') + podfolder);
    if (QDir(folder).exists()) DodajPliki(d, folder, podfolder + QLatin1Char('/'));
    return d;
}

// Where two files part: the line and column of the first byte that differs, both bytes, and both lines as
// text (the files are windows-1250).
inline std::string PierwszaRoznica(const QByteArray& oczekiwane, const QByteArray& jest) {
    qsizetype n = 0;
    while (n < oczekiwane.size() && n < jest.size() && oczekiwane[n] == jest[n])
        ++n;
    const qsizetype poczatek = n > 0 ? oczekiwane.lastIndexOf('\n', n - 1) + 1 : 0;
    const auto bajt = [n](const QByteArray& b) {
        return n < b.size() ? "0x" + QByteArray::number(uchar(b[n]), 16).toStdString()
                            : std::string("the end");
    };
    const auto linia = [poczatek](const QByteArray& b) {
        const qsizetype koniec = b.indexOf('\n', poczatek);
        const QByteArray l = b.mid(poczatek, koniec < 0 ? -1 : koniec - poczatek);
        return Dekoduj1250(l.endsWith('\r') ? l.chopped(1) : l).toStdString();
    };
    return "line " + std::to_string(oczekiwane.left(n).count('\n') + 1) + ", column " +
           std::to_string(n - poczatek + 1) + " (" + bajt(oczekiwane) + " expected, " + bajt(jest) +
           " found):\n  expected " + linia(oczekiwane) + "\n  actual   " + linia(jest);
}

// Every file that should be there is, byte for byte, and no other file is.
inline void PorownajDrzewa(const Drzewo& oczekiwane, const Drzewo& jest) {
    for (const auto& [nazwa, bajty] : oczekiwane) {
        const auto it = jest.find(nazwa);
        if (it == jest.end())
            ADD_FAILURE() << nazwa.toStdString() << " is missing";
        else if (it->second != bajty)
            ADD_FAILURE() << nazwa.toStdString() << " differs from the bytes expected at "
                          << PierwszaRoznica(bajty, it->second);
    }
    for (const auto& [nazwa, bajty] : jest)
        if (!oczekiwane.count(nazwa)) ADD_FAILURE() << nazwa.toStdString() << " was not expected";
}

// A copy of a folder, path tokens rewritten, that the program may only read. Root writes through any file's
// rights, so there it is a small disk of its own mounted read-only; elsewhere its files and folders lose
// the right to be written.
class KopiaTylkoDoOdczytu {
  public:
    KopiaTylkoDoOdczytu()
        : folder_(dysk_.zamontowany() ? dysk_.folder() : katalog_.filePath(QStringLiteral("kopia"))) {}
    ~KopiaTylkoDoOdczytu() {
        if (!dysk_.zamontowany()) ustawPrawa(true);
    }
    KopiaTylkoDoOdczytu(const KopiaTylkoDoOdczytu&) = delete;
    KopiaTylkoDoOdczytu& operator=(const KopiaTylkoDoOdczytu&) = delete;

    // The folder is known before it is filled, so that two copies may name each other.
    QString folder() const { return folder_; }
    // Copies `wzor` with each file's bytes passed through `zmiana`, then takes away the right to write.
    bool wypelnij(const QString& wzor, const std::function<QByteArray(QByteArray)>& zmiana) {
        kopiuj(wzor, folder_, zmiana);
        return dysk_.zamontowany() ? dysk_.tylkoDoOdczytu() : ustawPrawa(false);
    }

  private:
    static void kopiuj(const QString& z, const QString& dokad,
                       const std::function<QByteArray(QByteArray)>& zmiana) {
        QDir().mkpath(dokad);
        QDirIterator it(z, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString sciezka = it.next();
            const QString cel = QDir(dokad).filePath(QDir(z).relativeFilePath(sciezka));
            if (it.fileInfo().isDir())
                QDir().mkpath(cel);
            else
                ZapiszPlik(cel, zmiana(BajtyPliku(sciezka)));
        }
    }
    bool ustawPrawa(bool zapis) {
        const QFile::Permissions odczyt = QFile::ReadOwner | QFile::ReadUser;
        const QFile::Permissions folder = odczyt | QFile::ExeOwner | QFile::ExeUser;
        const QFile::Permissions plusZapis =
            zapis ? QFile::WriteOwner | QFile::WriteUser : QFile::Permissions();
        bool udane = true;
        QDirIterator it(folder_, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList foldery{folder_};
        while (it.hasNext()) {
            const QString sciezka = it.next();
            if (it.fileInfo().isDir())
                foldery << sciezka;
            else
                udane &= QFile::setPermissions(sciezka, odczyt | plusZapis);
        }
        for (const QString& f : foldery)
            udane &= QFile::setPermissions(f, folder | plusZapis);
        return udane;
    }

    MalyDysk dysk_;
    QTemporaryDir katalog_;
    QString folder_;
};
