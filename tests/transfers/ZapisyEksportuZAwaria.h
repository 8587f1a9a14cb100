#pragma once

#include "shared/BladPliku.h"
#include "support/PlikiTestowe.h"
#include "transfers/ZapisyEksportu.h"
#include "transfers/ZapisyPaczek.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <set>

// Every write of the export, its package writes and its take-backs included, with the steps named failing
// as a full disk or a locked file would have them; every other write goes to the files. Put in place for
// its lifetime, for the window too. It also notes each invoice the export asked to mark.
class ZapisyEksportuZAwaria : public ZapisyEksportu, public ZapisyPaczek {
  public:
    enum class Krok {
        PlikBanku,            // the bank file's copy cannot be written
        NazwaZajeta,          // another file takes the bank file's name while its copy is written
        Historia,             // the history append
        Paczka,               // the package rewritten as closed
        Faktura,              // every invoice marker
        UsuniecieBanku,       // taking back the bank file
        PrzywrocenieHistorii, // taking back the history file
    };
    static inline const QByteArray Obcy = "written by another export";

    explicit ZapisyEksportuZAwaria(std::set<Krok> kroki = {}, int numer = NrBledu::PelnyDysk)
        : kroki_(std::move(kroki)), numer_(numer) {
        UstawZapisyEksportu(this);
        UstawZapisyPaczek(this);
    }
    ~ZapisyEksportuZAwaria() override {
        UstawZapisyEksportu(nullptr);
        UstawZapisyPaczek(nullptr);
    }
    ZapisyEksportuZAwaria(const ZapisyEksportuZAwaria&) = delete;
    ZapisyEksportuZAwaria& operator=(const ZapisyEksportuZAwaria&) = delete;

    QStringList oznaczane;

    void zapiszPlikBanku(const QString& sciezka, const QByteArray& dane) override {
        sprawdz(Krok::PlikBanku, sciezka);
        if (kroki_.count(Krok::NazwaZajeta)) ZapiszPlik(sciezka, Obcy);
        ZapisyEksportu::zapiszPlikBanku(sciezka, dane);
    }
    qint64 dopiszHistorie(const QString& sciezka, const QList<RekordPaczki>& rekordy) override {
        sprawdz(Krok::Historia, sciezka);
        return ZapisyEksportu::dopiszHistorie(sciezka, rekordy);
    }
    void oznaczFakture(const QString& sciezka, const QString& znacznik) override {
        oznaczane.append(sciezka);
        sprawdz(Krok::Faktura, sciezka);
        ZapisyEksportu::oznaczFakture(sciezka, znacznik);
    }
    void zapisz(const QString& sciezka, const QByteArray& dane) override {
        const bool paczka = QFileInfo(sciezka).dir().dirName() == QLatin1String("Paczki");
        sprawdz(paczka ? Krok::Paczka : Krok::PrzywrocenieHistorii, sciezka);
        ZapisyPaczek::zapisz(sciezka, dane);
    }
    void usun(const QString& sciezka) override {
        if (sciezka.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive))
            sprawdz(Krok::UsuniecieBanku, sciezka);
        ZapisyPaczek::usun(sciezka);
    }

  private:
    void sprawdz(Krok krok, const QString& sciezka) const {
        if (kroki_.count(krok)) throw BladPliku(numer_, sciezka);
    }
    std::set<Krok> kroki_;
    int numer_;
};
