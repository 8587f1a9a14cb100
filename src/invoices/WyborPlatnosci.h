#pragma once

#include "invoices/KolmarFirmy.h"
#include "invoices/ListaFaktur.h"
#include "invoices/NumerNowejPaczki.h"
#include "shared/Komunikaty.h"
#include "transfers/RekordPaczki.h"

#include <QDate>
#include <QList>
#include <optional>

// A transfer chosen in the payments window (a row of its package grid, `PrzelewDoPaczki`). It lives on
// screen only, until the package is saved or moved to the bank folder.
struct PrzelewZFaktury {
    TekstyRekorduPaczki teksty; // the record's items; position, rest and mark follow the list (below)
    QString plik;               // the invoice it pays: the file its row was read from
    qint64 grosze = 0;          // the amount chosen
    qint64 doSplatyFaktury = 0; // what the invoice owed before the first transfer chosen for it
    int numerPaczki = 0;        // the package the save would have made when it was chosen
    int numerPrzelewu = 0;
    QDate data; // the day it was chosen
};

// The two lists of the payments window: the invoices listed and the transfers chosen to pay them. An
// invoice row shows its listing together with the transfers chosen for it, so taking a transfer back, or
// listing the invoices again, never loses what is chosen nor lets an invoice be paid twice.
class WyborPlatnosci {
  public:
    void ustawListe(ListaFaktur lista) { lista_ = std::move(lista); }
    const ListaFaktur& lista() const { return lista_; }
    ListaFaktur& lista() { return lista_; }

    // The invoice row as shown, indices from 0.
    WierszFaktury wierszFaktury(qsizetype indeks) const;
    qsizetype przelewow() const { return przelewy_.size(); }
    // The transfer as the package grid shows it and the save writes it: its position from 1, what its
    // invoice still owes after it, and "Spłacono" or "SplCz".
    TekstyRekorduPaczki przelew(qsizetype indeks) const;
    const PrzelewZFaktury& danePrzelewu(qsizetype indeks) const { return przelewy_[indeks]; }
    // Every transfer, its items as przelew() gives them.
    QList<PrzelewZFaktury> przelewy() const;
    qint64 sumaPaczki() const;
    // A totals label: the listing's, except that while transfers are chosen "Spłacono" shows the
    // package's total and "Do spłaty" the gross total less it.
    QString tekstSumy(SumyListyFaktur::Pole pole) const;

    // A click on an invoice's gross amount: the refusal, or the amount to offer and the package number the
    // transfer will carry.
    struct Oferta {
        std::optional<Komunikat> odmowa;
        QString kwota;
        NumerNowejPaczki numer;
    };
    Oferta przygotuj(qsizetype indeks, const std::optional<KolmarFirmy>& kolmar, const QString& folderDanych,
                     const QDate& dzis) const;
    // The answer to the offer; Cancel and 0 change nothing and say nothing.
    struct Wybor {
        QList<Komunikat> komunikaty;
        bool dodano = false;
    };
    Wybor przyjmij(qsizetype indeks, const std::optional<QString>& odpowiedz, const Oferta& oferta,
                   const QDate& dzis);
    // "Usuń Przelew": false when there is no such transfer.
    bool usun(qsizetype indeks);
    void wyczyscPrzelewy() { przelewy_.clear(); }

  private:
    qint64 wybrane(const QString& plik) const;

    ListaFaktur lista_;
    QList<PrzelewZFaktury> przelewy_;
};

inline const QString PytanieOKwote = QStringLiteral("Podaj kwotę do przelania ");
inline const QString TytulPytaniaOKwote = QStringLiteral("Kwota do przelania");
