#pragma once

// The contractor list's search as it was first written, cell by cell over decoded texts, column by column:
// the byte search must find exactly the same rows and the same first one. Shared by the search's test and its
// fuzz target.

#include "contractors/KolumnyKontrahentow.h"
#include "contractors/SzukanieKontrahentow.h"

inline ZnalezieniKontrahenci PoKomorkach(const QList<Rekord>& rekordy, const QString& szukany) {
    ZnalezieniKontrahenci wynik;
    QList<bool> znaleziony(rekordy.size());
    for (int k = 0; k < int(KolumnyKontrahentow.size()); ++k)
        for (qsizetype w = 0; w < rekordy.size(); ++w) {
            if (!TekstKomorki(rekordy[w], k).contains(szukany, Qt::CaseInsensitive)) continue;
            znaleziony[w] = true;
            if (wynik.pierwszy == 0) wynik.pierwszy = int(w) + 1;
        }
    for (qsizetype w = 0; w < rekordy.size(); ++w)
        if (znaleziony[w]) wynik.wiersze.append(int(w) + 1);
    return wynik;
}
