/*
 * Keeps a per-user lock file named tramel.lock in the given folder, or in the runtime folder when
 * none is given.
 */
#include "shared/BlokadaKopii.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString SciezkaBlokady(const QString& folder) {
    const QString gdzie =
        folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    QDir().mkpath(gdzie);
    return QDir(gdzie).filePath(QStringLiteral("tramel.lock"));
}
} // namespace

BlokadaKopii::BlokadaKopii(const QString& folder) : sciezka_(SciezkaBlokady(folder)), plik_(sciezka_) {
    // However long a copy runs, its lock stays valid.
    plik_.setStaleLockTime(0);
}

bool BlokadaKopii::zajmij() {
    // Returns true again when the lock is already held; tryLock(0) does not wait, so a live holder
    // gives false at once.
    return plik_.isLocked() || plik_.tryLock(0);
}
