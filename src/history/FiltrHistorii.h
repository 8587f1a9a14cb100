#pragma once

#include "shared/ZapisSekwencyjny.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// The selection of the history window's filtered view and of its printed list: a short name and two date
// bounds, as typed into the window. Dates are compared as keys yyyymmdd; both bounds are exclusive.
class FiltrHistorii {
  public:
    enum class Granica { Od, Do };
    // A bound is empty or a date dd-mm-yyyy; std::nullopt for anything else, with `zla` set to the bound
    // at fault.
    static std::optional<FiltrHistorii> Utworz(const QString& skrot, const QString& od, const QString& doDaty,
                                               Granica* zla = nullptr);

    // The short name passes when the typed one is "Wszystkie" (its first eight letters in any case), empty,
    // or the start of the record's short name, both upper-cased; a typed name longer than eight characters
    // counts with its first eight. A record without a date key fails any bound.
    bool przepuszcza(const QString& skrot, const QString& kluczDaty) const;
    // Whether a bound is set, so that a record's date key is worth building.
    bool maGranice() const { return !od_.isEmpty() || !do_.isEmpty(); }

    // The date key of a history record: its payment date (item 11), written year first or day first, or
    // when that is no date its due date (item 8); "" when neither is one.
    static QString KluczRekordu(const Rekord& rekord);
    // The date key of a print entry, from its date "dd,mm,yyyy".
    static QString KluczWpisu(const Rekord& wpis);
    // The same keys of the items' bytes as the file holds them, in windows-1250, read without decoding.
    static QString KluczRekordu1250(QByteArrayView zaplata, QByteArrayView termin);
    static QString KluczWpisu1250(QByteArrayView data);

  private:
    FiltrHistorii() = default;
    QString poczatekSkrotu_; // upper-cased; empty lets every short name pass
    QString od_;             // keys, empty for no bound
    QString do_;
};
