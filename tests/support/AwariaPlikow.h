#pragma once

#include "shared/PlikDanych.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <set>

// Steps of the file layer failing for the files named, as a full disk or a locked file fails them, while
// the object lives: the steps among `kroki` of every file whose name (without its folder) is among
// `nazwy`, or where `kiedy` says so. Counts the steps it failed.
class AwariaPlikow {
  public:
    using Warunek = std::function<bool(KrokZapisu krok, const QString& nazwa)>;
    explicit AwariaPlikow(Warunek kiedy);
    AwariaPlikow(std::initializer_list<KrokZapisu> kroki, const QStringList& nazwy);
    ~AwariaPlikow();
    AwariaPlikow(const AwariaPlikow&) = delete;
    AwariaPlikow& operator=(const AwariaPlikow&) = delete;

    int nieudanych() const { return nieudanych_; }

  private:
    Warunek kiedy_;
    int nieudanych_ = 0;
    AwariaDysku poprzednia_;
};
