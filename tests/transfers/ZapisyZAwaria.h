#pragma once

#include "shared/BladPliku.h"
#include "transfers/ZapisyPaczek.h"

#include <QString>

// The package writes with one path that cannot be written, as a full disk or a locked file would have it;
// every other write goes to the files. Put in place for its lifetime, for the windows' operations too.
class ZapisyZAwaria : public ZapisyPaczek {
  public:
    explicit ZapisyZAwaria(QString sciezka, int numer = 61) : sciezka_(std::move(sciezka)), numer_(numer) {
        UstawZapisyPaczek(this);
    }
    ~ZapisyZAwaria() override { UstawZapisyPaczek(nullptr); }
    ZapisyZAwaria(const ZapisyZAwaria&) = delete;
    ZapisyZAwaria& operator=(const ZapisyZAwaria&) = delete;

    void zapisz(const QString& sciezka, const QByteArray& dane) override {
        sprawdz(sciezka);
        ZapisyPaczek::zapisz(sciezka, dane);
    }
    void dopisz(const QString& sciezka, const RekordPaczki& rekord) override {
        sprawdz(sciezka);
        ZapisyPaczek::dopisz(sciezka, rekord);
    }
    LiniaNumeracji zmienNumeracje(const QString& sciezka, int miesiac,
                                  const std::function<LiniaNumeracji(LiniaNumeracji)>& zmiana) override {
        sprawdz(sciezka);
        return ZapisyPaczek::zmienNumeracje(sciezka, miesiac, zmiana);
    }
    void usun(const QString& sciezka) override {
        sprawdz(sciezka);
        ZapisyPaczek::usun(sciezka);
    }

  private:
    void sprawdz(const QString& sciezka) const {
        if (sciezka == sciezka_) throw BladPliku(numer_, sciezka);
    }
    QString sciezka_;
    int numer_;
};
