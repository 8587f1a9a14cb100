#pragma once

#include "contractors/PlikKontrahentow.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The contractor list's "z&Najdź": the rows whose cell, as the list shows it, holds the text sought in any
// letter case. A register of 50 000 contractors has over a million cells, so a cell read from the file is
// compared in its windows-1250 bytes, each byte case-folded through a table, and no text is decoded for it.
// Letters compare as QString::contains(..., Qt::CaseInsensitive) compares them: each character case-folded
// on its own.

class SzukanyTekst {
  public:
    explicit SzukanyTekst(const QString& szukany);
    // In the cell of these windows-1250 bytes: a tab or a line break inside it counts as a blank.
    bool wBajtach(QByteArrayView bajty) const;
    // In a cell of the program's own text, as the list shows it (TekstKomorki).
    bool wTekscie(const QString& komorka) const;
    // Characters sought: a cell of fewer bytes cannot hold it.
    qsizetype dlugosc() const { return zlozony_.size(); }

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

// The list's cells, found once when the register is read: a cell read from the file is the place of its
// item's value in the file's bytes, so a search compares those bytes without cutting the item again; a
// field the program replaced since is searched in its own text.
class KomorkiKontrahentow {
  public:
    KomorkiKontrahentow() = default;
    // `rekordy` as read from `dane`, with the places of their items the reader found (CzytajKontrahentow).
    KomorkiKontrahentow(const QList<Rekord>& rekordy, QByteArray dane, QList<MiejsceElementu> miejsca);

  private:
    friend ZnalezieniKontrahenci SzukajKontrahentow(const KomorkiKontrahentow& komorki,
                                                    const QString& szukany);
    // The length of a cell held as text; its place's start is then its index in teksty_.
    static constexpr quint32 WlasnyTekst = 0xFFFFFFFFu;

    QByteArray dane_;
    QList<MiejsceElementu> miejsca_; // ElementowKontrahenta a record, in the file's order
    QStringList teksty_;             // as the list shows them
    qsizetype rekordow_ = 0;
};

// Over the list's records in their rows, the columns of KolumnyKontrahentow.
ZnalezieniKontrahenci SzukajKontrahentow(const KomorkiKontrahentow& komorki, const QString& szukany);
