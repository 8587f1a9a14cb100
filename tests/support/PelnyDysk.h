#pragma once

#include "shared/PlikDanych.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>

// A full disk through the file layer's seam: while the object lives, the steps named fail as they do on a
// full disk. Runs anywhere.
class PelnyDyskTestowy {
  public:
    PelnyDyskTestowy(std::initializer_list<KrokZapisu> kroki);
    ~PelnyDyskTestowy();
    PelnyDyskTestowy(const PelnyDyskTestowy&) = delete;
    PelnyDyskTestowy& operator=(const PelnyDyskTestowy&) = delete;

  private:
    std::set<KrokZapisu> kroki_;
    AwariaDysku poprzednia_;
};

// A real small disk: a tmpfs of 64 KiB mounted over a new folder and unmounted with the object. Mounting
// needs root; where it cannot be done, zamontowany() is false and the test skips this variant.
class MalyDysk {
  public:
    MalyDysk();
    ~MalyDysk();
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;

    bool zamontowany() const { return zamontowany_; }
    QString folder() const { return folder_; }
    QString sciezka(const QString& nazwa) const;
    // Takes every free block, so that the next block any write needs is refused.
    void zapelnij();
    void zwolnij(); // gives back what zapelnij() took
    // Makes the whole disk read-only, as a share the user may only read.
    bool tylkoDoOdczytu();

  private:
    QTemporaryDir katalog_;
    QString folder_;
    bool zamontowany_ = false;
};

// One full disk to run an operation on: its data go into `folder`, and `zapelnij()` makes the disk full
// until the object it returns goes.
struct PelnyDysk {
    const char* opis;
    QString folder;
    std::function<std::shared_ptr<void>()> zapelnij;
};
// The seam refusing the write, the seam refusing the flush (both over `folder`), and `maly` filled to its
// last block when it could be mounted.
QList<PelnyDysk> PelneDyski(const QString& folder, MalyDysk& maly);

// Runs `operacja` on every disk of PelneDyski: the disk's folder holds the file `nazwa` with `dane` in it,
// and the operation makes the disk full with the disk's zapelnij() where it means to fail. Afterwards the
// folder must hold that file alone, byte for byte as it was.
void SprawdzNaPelnychDyskach(const QString& folder, const QString& nazwa, const QByteArray& dane,
                             const std::function<void(const PelnyDysk&)>& operacja);

// A folder the program may only read: `maly` made read-only where it is mounted (root writes into any
// folder whatever its rights), else a new empty folder in `katalog` without the right to write.
QString FolderTylkoDoOdczytu(MalyDysk& maly, const QString& katalog);
