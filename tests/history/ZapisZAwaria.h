#pragma once

#include "history/ZapisHistorii.h"
#include "shared/BladPliku.h"
#include "shared/PlikDanych.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>

// Installed for its lifetime: the history window's rewrites of the files `awaria` names fail after their
// new content was written in full, as when the disk refuses the replacement. Every other rewrite is real.
class ZapisZAwaria {
  public:
    // Gets the file's name and how many rewrites of it came before this one.
    using Awaria = std::function<bool(const QString& nazwa, int ktory)>;
    explicit ZapisZAwaria(Awaria awaria)
        : awaria_(std::move(awaria)),
          poprzedni_(
              UstawZapisHistorii([this](const QString& sciezka, const std::function<bool(QIODevice&)>& pisz) {
                  const QString nazwa = QFileInfo(sciezka).fileName();
                  if (awaria_(nazwa, zapisow_[nazwa]++)) {
                      QBuffer bufor;
                      bufor.open(QIODevice::WriteOnly);
                      pisz(bufor);
                      throw BladPliku(NrBledu::BladDostepu, sciezka);
                  }
                  ZapiszBezpiecznie(sciezka, pisz);
              })) {}
    ~ZapisZAwaria() { UstawZapisHistorii(poprzedni_); }
    ZapisZAwaria(const ZapisZAwaria&) = delete;
    ZapisZAwaria& operator=(const ZapisZAwaria&) = delete;

  private:
    Awaria awaria_;
    QHash<QString, int> zapisow_;
    ZapisBezpieczny poprzedni_;
};
