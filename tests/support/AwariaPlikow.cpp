#include "support/AwariaPlikow.h"

#include <QFileInfo>

AwariaPlikow::AwariaPlikow(Warunek kiedy) : kiedy_(std::move(kiedy)) {
    poprzednia_ = UstawAwarieDysku([this](KrokZapisu krok, const QString& sciezka) {
        const bool nie = kiedy_(krok, QFileInfo(sciezka).fileName());
        if (nie) ++nieudanych_;
        return nie;
    });
}

AwariaPlikow::AwariaPlikow(std::initializer_list<KrokZapisu> kroki, const QStringList& nazwy)
    : AwariaPlikow([k = std::set<KrokZapisu>(kroki), nazwy](KrokZapisu krok, const QString& nazwa) {
          return k.count(krok) > 0 && nazwy.contains(nazwa);
      }) {}

AwariaPlikow::~AwariaPlikow() {
    UstawAwarieDysku(poprzednia_);
}
