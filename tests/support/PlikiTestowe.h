#pragma once

#include "shared/DowiazaniaPlikow.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Whole files as bytes, for tests that compare what the program wrote with a fixture.
QByteArray BajtyPliku(const QString& sciezka);                   // "<brak>" when the file cannot be read
void ZapiszPlik(const QString& sciezka, const QByteArray& dane); // fails the test when it cannot write
// The number of the BladPliku that `operacja` throws; 0 when it throws none.
int NumerBleduPliku(const std::function<void()>& operacja);

// The data and Kolmar folders a test sets for the check of links, given back at its end.
class FolderyZapisuTestu {
  public:
    explicit FolderyZapisuTestu(const QStringList& foldery)
        : poprzednie_(UstawFolderyZapisu([foldery] { return foldery; })) {}
    ~FolderyZapisuTestu() { UstawFolderyZapisu(poprzednie_); }
    FolderyZapisuTestu(const FolderyZapisuTestu&) = delete;
    FolderyZapisuTestu& operator=(const FolderyZapisuTestu&) = delete;

  private:
    FolderyZapisu poprzednie_;
};

// The words a box gives the two failures tests make most often, the file named as the program names it.
QString TekstPelnegoDysku(const QString& sciezka);
QString TekstBrakuDostepu(const QString& sciezka);
QString TekstBrakuPliku(const QString& sciezka);
