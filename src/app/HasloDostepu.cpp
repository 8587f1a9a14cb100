#include "app/HasloDostepu.h"

#include <QByteArray>
#include <sodium.h>

namespace {
const char PrefiksHasha[] = "$argon2";

void zainicjujSodium() {
    static const bool gotowe = sodium_init() >= 0;
    if (!gotowe) qFatal("Tramel: libsodium could not start");
}
} // namespace

bool HasloJawne(const QString& zapisane) {
    return !zapisane.isEmpty() && !zapisane.startsWith(QLatin1String(PrefiksHasha));
}

QString ZahaszujHaslo(const QString& haslo) {
    if (haslo.isEmpty()) return {};
    zainicjujSodium();
    const QByteArray jawne = haslo.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, jawne.constData(), quint64(jawne.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        qFatal("Tramel: out of memory while hashing the password");
    return QString::fromLatin1(hash);
}

bool HasloPasuje(const QString& wpisane, const QString& zapisane) {
    if (zapisane.isEmpty()) return wpisane.isEmpty();
    const QByteArray jawne = wpisane.toUtf8();
    if (HasloJawne(zapisane)) {
        const QByteArray stare = zapisane.toUtf8();
        return stare.size() == jawne.size() &&
               sodium_memcmp(stare.constData(), jawne.constData(), size_t(jawne.size())) == 0;
    }
    zainicjujSodium();
    const QByteArray hash = zapisane.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), jawne.constData(), quint64(jawne.size())) == 0;
}
