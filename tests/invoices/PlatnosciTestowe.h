#pragma once

#include "KolmarTestowy.h"
#include "invoices/WyborPlatnosci.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The payments of KolmarTestowy's invoices as the window opens on them on 16 July 2024, with a data folder
// of their own.
class PlatnosciTestowe : public ::testing::Test {
  protected:
    const QDate dzis{2024, 7, 16};
    KolmarTestowy kolmar;
    QTemporaryDir dane;
    QDir folder{dane.path()};
    std::optional<KolmarFirmy> firma = KolmarFirmy::Utworz(kolmar.dane(), "FIRMA");
    WyborPlatnosci wybor;

    void SetUp() override {
        wybor.ustawListe(CzytajListeFaktur(*firma, {RodzajListy::Otwarcie, 2024, 7, dzis, {}}));
    }
    QString tu(const QString& nazwa) const { return folder.filePath(nazwa); }

    WyborPlatnosci::Oferta oferta(int wiersz) { return wybor.przygotuj(wiersz, firma, dane.path(), dzis); }
    // The invoice of a row (from 0) offered and the answer given; the texts of the boxes the answer brings.
    QStringList zaplac(int wiersz, const std::optional<QString>& odpowiedz) {
        const WyborPlatnosci::Oferta o = oferta(wiersz);
        EXPECT_FALSE(o.odmowa) << o.odmowa->tresc.toStdString();
        QStringList tresci;
        for (const Komunikat& k : wybor.przyjmij(wiersz, odpowiedz, o, dzis).komunikaty)
            tresci << k.tresc;
        return tresci;
    }
};
