#pragma once

#include "shared/ZapisSekwencyjny.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>

// The contractor list's "z&Najdź": the rows whose cell, as the list shows it, holds the text sought in any
// letter case. A register of 50 000 contractors has over a million cells, so an item read from the file is
// compared in its windows-1250 bytes, each byte case-folded through a table, and no text is decoded for it.
// Letters compare as QString::contains(..., Qt::CaseInsensitive) compares them: each character case-folded
// on its own.

class SzukanyTekst {
  public:
    explicit SzukanyTekst(const QString& szukany);
    // In the cell shown for the item: a tab or a line break inside it counts as a blank.
    bool w(const Element& element) const;
    // In the cell of these windows-1250 bytes.
    bool wBajtach(QByteArrayView bajty) const;

  private:
    QString szukany_;
    std::array<bool, 256> pierwszy_{}; // the bytes that fold to the first character sought
    QList<char16_t> zlozony_;          // the text sought, case-folded
    bool mozliwy_ = true;              // every character sought is one a byte folds to
};

struct ZnalezieniKontrahenci {
    int pierwszy = 0;   // the row worked on: the first found column by column, row by row; 0 when none
    QList<int> wiersze; // every row holding it, from 1, ascending
};
// Over the list's records in their rows, the columns of KolumnyKontrahentow.
ZnalezieniKontrahenci SzukajKontrahentow(const QList<Rekord>& rekordy, const QString& szukany);
