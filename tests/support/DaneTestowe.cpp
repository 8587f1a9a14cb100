#include "support/DaneTestowe.h"

QByteArray Cytat(const QString& tekst) {
    return '"' + tekst.toUtf8() + '"';
}

QByteArray InstalkaTestowa(const QString& haslo, const QString& folder, const QString& drukarka,
                           const QString& drukGruby, const QString& tryb, const QString& ustawienie,
                           const QString& seryjny) {
    QByteArray b;
    for (const QString& p : {haslo, folder, drukarka, drukGruby, tryb, ustawienie, seryjny})
        b += (b.isEmpty() ? "" : ",") + Cytat(p);
    return b + "\r\n";
}

QStringList RekordFirmyTestowy(const QString& nr, const QString& skrot) {
    return {nr,  skrot,          "Nazwa " + skrot, "Druga", "32-400", "Myslenice", "Dluga",
            "5", "1111" + skrot, "2222" + skrot,   "",      "",       "N",         "123",
            "",  "/eco" + skrot};
}

QByteArray PlikFirmTestowy(const QList<QStringList>& firmy) {
    QByteArray b;
    for (const QStringList& f : firmy)
        for (const QString& p : f)
            b += Cytat(p) + "\r\n";
    return b;
}
