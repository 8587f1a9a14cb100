#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program from starting while one runs for the same user. A lock
// left by a copy that crashed does not count: its process is gone.
class BlokadaKopii {
  public:
    // An empty folder means the user's runtime folder.
    explicit BlokadaKopii(const QString& folder = {});
    BlokadaKopii(const BlokadaKopii&) = delete;
    BlokadaKopii& operator=(const BlokadaKopii&) = delete;

    // false when another live copy holds the lock. Released on destruction.
    bool zajmij();
    const QString& sciezka() const { return sciezka_; }

  private:
    QString sciezka_;
    QLockFile plik_;
};
