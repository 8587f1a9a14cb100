#include "support/DaneTestowe.h"

#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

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

QList<HistoriaUszkodzona> HistorieUszkodzoneWysoko() {
    const QByteArray rekordy = BajtyPliku(Fixture("transfers/historia_rekordy.dat")); // 2 lines
    const QByteArray wydruki = BajtyPliku(Fixture("transfers/historia_wydruki.dat")); // 2 entries, 10 lines
    const QByteArray nad = rekordy + wydruki;                                         // lines 1 to 12
    const QByteArray pod = (rekordy + wydruki).repeated(12);                          // 8 KiB and more
    const QByteArray pierwszyRekord = rekordy.left(rekordy.indexOf('\n') + 1);
    const qsizetype dwieLinie = wydruki.indexOf('\n', wydruki.indexOf('\n') + 1) + 1;
    return {
        {"obcy wiersz", nad + "obcy wiersz\r\n" + pod, 13, nad + pod},
        {"ucięty rekord", nad + pierwszyRekord.left(60) + "\r\n" + pod, 13, nad + pod},
        {"ucięty wpis wydruku", nad + wydruki.left(dwieLinie) + pod, 13, nad + pod},
    };
}

QList<HistoriaUszkodzona> HistorieZNieczytelnaKwota() {
    const QByteArray rekordy = BajtyPliku(Fixture("transfers/historia_rekordy.dat")); // 2 lines
    const QByteArray wydruki = BajtyPliku(Fixture("transfers/historia_wydruki.dat")); // 2 entries, 10 lines
    const QByteArray nad = rekordy + wydruki;                                         // lines 1 to 12
    const QByteArray pod = (rekordy + wydruki).repeated(12);                          // lines 13 to 156
    // The fixture's ZUS record, whose amount paid "0,5" is its last "0,5", with another text there.
    const QByteArray zus = rekordy.mid(rekordy.indexOf('\n') + 1);
    const auto zla = [&](const QByteArray& kwota) {
        return QByteArray(zus).replace(zus.lastIndexOf("\"0,5\""), 5, '"' + kwota + '"');
    };
    return {
        {"kwota \"abc\" na początku", zla("abc") + nad + pod, 1, nad + pod},
        {"kwota \"h\" w środku", nad + zla("h") + pod, 13, nad + pod},
        {"kwota \"abc\" na końcu", nad + pod + zla("abc"), 157, nad + pod},
    };
}
