#pragma once

#include "invoices/StanFaktury.h"
#include "shared/Kodowanie.h"
#include "support/PlikiTestowe.h"
#include "support/TestMain.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

inline void PrintTo(const KolorKomorek& k, std::ostream* os) {
    *os << "{" << k.od << ".." << k.doKolumny << " " << std::hex << k.kolor << std::dec << "}";
}

// Kolmar's data of company FIRMA in a folder of its own: the numbering table of 2024 and the invoices of
// June and July 2024 from tests/fixtures/invoices (July's third invoice is missing). Today is 16 July 2024.
class KolmarTestowy {
  public:
    KolmarTestowy() {
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/Faktury"));
        QDir(katalog.path()).mkpath(QStringLiteral("FIRMA/Parametry"));
        kopiuj(QStringLiteral("NumZ24.dat"), QStringLiteral("FIRMA/Parametry/NumZ24.dat"));
        for (const char* nazwa : {"Fz240600001.dat", "Fz240700001.dat", "Fz240700002.dat", "Fz240700004.dat",
                                  "Fz240700005.dat", "Fz240700006.dat"})
            kopiuj(QString::fromLatin1(nazwa), QStringLiteral("FIRMA/Faktury/") + QString::fromLatin1(nazwa));
    }
    QString dane() const { return katalog.path(); }
    QString sciezka(const QString& nazwa) const { return QDir(katalog.path()).filePath(nazwa); }
    QString faktura(const QString& nazwa) const { return sciezka(QStringLiteral("FIRMA/Faktury/") + nazwa); }
    QString numeracja() const { return sciezka(QStringLiteral("FIRMA/Parametry/NumZ24.dat")); }
    void kopiuj(const QString& fixture, const QString& nazwa) const {
        ZapiszPlik(sciezka(nazwa), BajtyPliku(Fixture(QStringLiteral("invoices/") + fixture)));
    }
    void zapisz(const QString& nazwa, const QString& tekst) const {
        ZapiszPlik(sciezka(nazwa), Koduj1250(tekst));
    }

  private:
    QTemporaryDir katalog;
};

// A purchase invoice as Kolmar writes it, for the cases no fixture needs bytes for: one header and lines
// of net value, VAT rate and gross value.
struct FakturaTestowa {
    QString znacznik;
    QString sposob = QStringLiteral("Przelew 14 dni");
    QString termin = QStringLiteral("17-07-2024");
    QString klucz = QStringLiteral("VFz240700001.dat");
    QString konto = QStringLiteral("11112222333344445555666677");
    QString skrot = QStringLiteral("DOST");
    QString nip = QStringLiteral("1234563218");
    struct Pozycja {
        QString netto, vat, brutto;
    };
    QList<Pozycja> pozycje{{QStringLiteral("100"), QStringLiteral("23"), QStringLiteral("123")}};

    QString tekst() const {
        const auto q = [](const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); };
        QStringList h{q(znacznik),
                      q("Dostawca"),
                      q(""),
                      q(nip),
                      q("00-001"),
                      q("Miasto"),
                      q("Ulica"),
                      q("1"),
                      "",
                      q(skrot),
                      "0",
                      "0",
                      q(klucz),
                      "",
                      q(konto),
                      q("F/1"),
                      q("03-07-2024"),
                      q(sposob),
                      q(termin)};
        QString t = h.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (const Pozycja& p : pozycje)
            t += QStringList{q("Towar"), "1", "1",      p.netto, q(p.vat), p.brutto, "", "", "", "",
                             "",         "",  q(skrot), "",      "",       "",       "", "", ""}
                     .join(QLatin1Char(',')) +
                 QStringLiteral("\r\n");
        return t;
    }
};
