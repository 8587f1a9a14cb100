#include "invoices/frmPlatnosciZ.h"

#include "invoices/StanFaktury.h"
#include "shared/Komunikaty.h"
#include "shared/TekstPliku.h"
#include "shared/modZmiene.h"
#include "shared/platforma/PoleTekstowe.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"

#include <QComboBox>
#include <QRegularExpression>

// The buttons that list the invoices anew from Kolmar's files, and the one that narrows the list shown to
// one contractor.

namespace {
// The number a text begins with; 0 when it begins with none.
int LiczbaNaPoczatku(const QString& tekst) {
    static const QRegularExpression cyfry(QStringLiteral(R"(^\s*(\d{1,4}))"));
    const QRegularExpressionMatch m = cyfry.match(tekst);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}
} // namespace

void frmPlatnosciZ::cmdZmiany_Click() {
    bool liczba = false;
    const int miesiac = cmbMiesiacFr->currentText().trimmed().toInt(&liczba);
    if (!liczba) {
        // A month that is no number lists nothing and leaves the totals as they were.
        wybor_.lista().wiersze.clear();
        pokazane_.clear();
        MSFlexGrid11->WyczyscDoNaglowka();
        return;
    }
    const std::optional<int> rok = rokZOkna();
    if (rok) listuj({RodzajListy::Miesiac, *rok, miesiac, dzis_, {}});
}

void frmPlatnosciZ::cmdWszystkie_Click() {
    listujOdMiesiaca(RodzajListy::OdMiesiaca);
}

void frmPlatnosciZ::CmdTylkoNieSplacone_Click() {
    listujOdMiesiaca(RodzajListy::Niesplacone);
}

void frmPlatnosciZ::listujOdMiesiaca(RodzajListy rodzaj) {
    txtRokFr->setText(dzis_.toString(QStringLiteral("yyyy")));
    listuj({rodzaj, dzis_.year(), LiczbaNaPoczatku(txtMiesiacZ->text()), dzis_, {}});
}

void frmPlatnosciZ::cmdNaDzis_Click() {
    const std::optional<int> rok = rokZOkna();
    const QDate roboczy = DataKolmaru(Zm().DataPrzelewu);
    if (rok) listuj({RodzajListy::NaDzien, *rok, 0, dzis_, roboczy.isValid() ? roboczy : dzis_});
}

void frmPlatnosciZ::cmdTylkoKontrahent_Click() {
    txtSlowo->setText(WielkieLitery1250(txtSlowo->text()));
    if (!ZawezDoKontrahenta(wybor_.lista(), txtSlowo->text())) {
        MsgBox(BrakSlowa);
        return;
    }
    pokazFaktury();
}
