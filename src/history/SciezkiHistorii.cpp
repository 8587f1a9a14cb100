#include "history/SciezkiHistorii.h"

#include "shared/Sciezki.h"

std::optional<SciezkiHistorii> SciezkiHistorii::Firmy(const QString& folderDanych,
                                                      const QString& skrotFirmy) {
    if (!PoprawnySkrotFirmy(skrotFirmy)) return std::nullopt;
    return SciezkiHistorii(folderDanych, skrotFirmy);
}

QString SciezkiHistorii::plik(const QString& nazwa) const {
    return ZnajdzBezWielkosciLiter(folder_, {nazwa});
}

QString SciezkiHistorii::biezacy() const {
    return plik(skrot_ + QStringLiteral(".dat"));
}

QString SciezkiHistorii::starszy() const {
    return plik(skrot_ + QStringLiteral("1908.dat"));
}

std::optional<QString> SciezkiHistorii::archiwum(const QString& rok) const {
    if (!PoprawnyRok(rok)) return std::nullopt;
    return plik(skrot_ + rok + QStringLiteral(".arh"));
}

PlikListy PlikListyNaDzien(QDate dzis) {
    return dzis < QDate(2019, 8, 13) ? PlikListy::Starszy : PlikListy::Biezacy;
}
