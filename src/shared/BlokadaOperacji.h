#pragma once

#include "shared/Komunikaty.h"

#include <QString>
#include <memory>

class QLockFile;

// One operation over several files at a time per data folder: the operation and the recovery of one a crash
// interrupted hold a lock file in the data folder itself, so that copies of the program on other computers
// sharing the folder see it too (the running-copy check is per user and per computer).
//
// The lock never goes stale by age, because an operation on another computer may take long and its clock
// may differ. A lock left by a process that is gone from this computer (Qt knows the computer by its machine
// id, not its name), or left before this computer restarted, is taken over; one from another computer stays
// until it is released there or the user removes the file. Such a lock that cannot be removed, because the
// folder cannot be written now, is still no one's: the folder is refused as one the program cannot write.

inline const QString NazwaPlikuBlokady = QStringLiteral("Tramel.blokada");

// "" is the folder the program started in.
QString SciezkaBlokadyOperacji(const QString& folderDanych);

class BlokadaOperacji {
  public:
    enum class Stan {
        Wolna,     // not tried yet, or released
        Nasza,     // held by this object
        Zajeta,    // another live copy holds it
        BrakPrawa, // it cannot be made: the folder cannot be written (even to remove a lock its holder left
                   // behind when it ended), or the lock file is a link
    };

    explicit BlokadaOperacji(const QString& folderDanych);
    ~BlokadaOperacji();
    BlokadaOperacji(BlokadaOperacji&& inna) noexcept;
    BlokadaOperacji& operator=(BlokadaOperacji&& inna) noexcept;
    BlokadaOperacji(const BlokadaOperacji&) = delete;
    BlokadaOperacji& operator=(const BlokadaOperacji&) = delete;

    // Does not wait: true when taken now or already held by this object.
    bool zajmij();
    // Released also on destruction; a moved-from lock holds nothing.
    void zwolnij();
    bool nasza() const { return stan_ == Stan::Nasza; }
    Stan stan() const { return stan_; }
    // The box for a refusal (Zajeta, BrakPrawa), describing the holder as found at that refusal.
    const Komunikat& komunikat() const { return odmowa_; }
    // For BrakPrawa: why the folder refuses the lock, without what follows for the operation.
    const QString& przyczyna() const { return przyczyna_; }
    // Absolute, fixed when the lock is made.
    const QString& sciezka() const { return sciezka_; }

  private:
    void odmowaFolderu(const QString& przyczyna);

    QString sciezka_;
    std::unique_ptr<QLockFile> plik_;
    Stan stan_ = Stan::Wolna;
    Komunikat odmowa_;
    QString przyczyna_;
};
