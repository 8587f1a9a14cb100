#pragma once

#include <QString>

// instalka.dat: one line of seven quoted texts in the data folder.
struct RekordInstalki {
    QString Haslo; // stored form: a hash, "" for no password
    QString SciezkaDanych;
    QString RodzajDrukarki;
    QString DrukGruby;
    QString TrybDruku;
    QString UstawienieDruku;
    QString TekstSeryjny;

    // The settings a file created by the program carries; without items 5 and 6 the transfer window
    // would refuse to open, and nothing in the program edits them.
    static RekordInstalki Nowy(const QString& folder);
};

// The record with every item the program cannot do without taken from a new record where it is empty
// (the print settings also where "0"); what the user set is kept.
RekordInstalki UzupelnionaInstalka(RekordInstalki r);

inline const QString NazwaPlikuInstalki = QStringLiteral("instalka.dat");

enum class StanInstalki {
    Odczytany,  // seven items
    StaryUklad, // three to six items: read as far as they go, to be upgraded
    Uszkodzony, // there, but with fewer than three items or cut inside a text: the items read still count
    Brak,       // missing or unreadable
};

struct OdczytInstalki {
    StanInstalki stan = StanInstalki::Brak;
    RekordInstalki rekord;
    int blad = 0;      // the file error behind Brak, 62 behind Uszkodzony
    int elementow = 0; // how many items the file held
};

OdczytInstalki CzytajInstalke(const QString& sciezka);
// Rewrites the file in one step (throws BladPliku).
void ZapiszInstalke(const QString& sciezka, const RekordInstalki& rekord);
// The seven settings as the program holds them (Zm()), and back.
RekordInstalki ObecnaInstalka();
void UstawInstalke(const RekordInstalki& rekord);

// The seven-item form of an old file: the items it has, an empty bold flag, and for the items it lacks the
// values the program holds.
RekordInstalki UaktualnionaInstalka(const OdczytInstalki& stara, const RekordInstalki& trzymana);

// The settings of a damaged file: every item read as it was read (the password hash above all), and the
// items the file lacks from `brakujace`.
RekordInstalki InstalkaZOdczytu(const OdczytInstalki& uszkodzona, const RekordInstalki& brakujace);
