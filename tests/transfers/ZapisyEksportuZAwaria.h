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
        PlikBanku,            // the bank file cannot be given its name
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

    void zapiszPlikBanku(const KrokOperacji& krok) override {
        sprawdz(Krok::PlikBanku, krok.sciezka);
        if (kroki_.count(Krok::NazwaZajeta)) ZapiszPlik(krok.sciezka, Obcy);
        ZapisyEksportu::zapiszPlikBanku(krok);
    }
    qint64 dopiszHistorie(const KrokOperacji& krok) override {
        sprawdz(Krok::Historia, krok.sciezka);
        return ZapisyEksportu::dopiszHistorie(krok);
    }
    void oznaczFakture(const KrokOperacji& krok) override {
        oznaczane.append(krok.sciezka);
        sprawdz(Krok::Faktura, krok.sciezka);
        ZapisyEksportu::oznaczFakture(krok);
    }
    void cofnijPlikBanku(const KrokOperacji& krok) override {
        sprawdz(Krok::UsuniecieBanku, krok.sciezka);
        ZapisyEksportu::cofnijPlikBanku(krok);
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
