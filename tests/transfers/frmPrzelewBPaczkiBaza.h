/*
 * Copies a July 2020 numbering table and two package files into place for the package-window
 * tests. It also gives helpers that find the window's grids, sent-file list, labels and buttons by
 * object name, then read them or click them. SetUp only prepares files. Every helper goes through
 * kontrolka, so tests call them once they want the window's controls.
 */
#pragma once

#include "frmPrzelewBTestBaza.h"
#include "shared/platforma/Siatka.h"
#include "shared/platforma/SiatkaWirtualna.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// July 2020 with three packages named by the numbering table: 01 open with three transfers, 02 with no
// file, 03 sent to the bank (unless a test says otherwise). The window is not loaded yet.
class frmPrzelewBPaczkiBaza : public frmPrzelewBTestBaza {
  protected:
    void SetUp() override {
        // The base setup runs before the copies, so the fixtures are written on top of whatever it
        // prepares.
        frmPrzelewBTestBaza::SetUp();
        kopiuj("transfers/nump_lipiec.dat", "NumP20.dat");
        kopiuj("transfers/paczka_mieszana.dta", "Paczki/Paczka202007_01.dta");
        kopiuj("transfers/paczka_mieszana_zamknieta.dta", "Paczki/Paczka202007_03.dta");
    }

    // The number is padded to two digits, so paczka(3) gives tu("Paczki/Paczka202007_03.dta"), the
    // same file SetUp copied.
    QString paczka(int nr) const {
        return tu(QStringLiteral("Paczki/Paczka202007_%1.dta").arg(nr, 2, 10, QLatin1Char('0')));
    }
    QByteArray fixture(const char* nazwa) const { return bajty(Fixture(QString::fromUtf8(nazwa))); }
    // A numbering table of the fixtures with July's line replaced.
    QByteArray zLipcem(const char* tabela, const QByteArray& lipiec) const {
        QByteArray b = fixture(tabela);
        // i lands on the '7' after the CRLF. The replaced span runs from there up to the next
        // CRLF, so "\r\n7,a\r\n8,b" with lipiec "7,x" becomes "\r\n7,x\r\n8,b". July's line must
        // not be the table's first line.
        const qsizetype i = b.indexOf("\r\n7,") + 2;
        return b.replace(i, b.indexOf("\r\n", i) - i, lipiec);
    }

    SiatkaWirtualna* zawartosc() { return kontrolka<SiatkaWirtualna>(QStringLiteral("MSFlexGrid1")); }
    Siatka* lista() { return kontrolka<Siatka>(QStringLiteral("MSFlexGrid2")); }
    QListWidget* wyslane() { return kontrolka<QListWidget>(QStringLiteral("FileList1")); }
    QString etykieta(const char* nazwa) { return kontrolka<QLabel>(QString::fromUtf8(nazwa))->text(); }
    QString ramka() { return kontrolka<QGroupBox>(QStringLiteral("Frame2"))->title(); }
    void nacisnij(const char* przycisk) { kontrolka<QPushButton>(QString::fromUtf8(przycisk))->click(); }
    // Works for either grid type, because it only needs Cols and TextMatrix. It returns every cell
    // of row w, left to right.
    template <class S> QStringList wiersz(S* s, int w) {
        QStringList komorki;
        for (int c = 0; c < s->Cols(); ++c)
            komorki << s->TextMatrix(w, c);
        return komorki;
    }

    // Row w counts the way the grid's MouseRow does, one above the widget's item row, so the click
    // goes to item w-1. The asserts then check that the grid reports w and k back.
    void kliknijKomorke(Siatka* s, int w, int k) {
        QTableWidgetItem* komorka = s->item(w - 1, k);
        ASSERT_NE(komorka, nullptr);
        s->scrollToItem(komorka);
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualItemRect(komorka).center());
        ASSERT_EQ(s->MouseRow(), w);
        ASSERT_EQ(s->MouseCol(), k);
    }
    // The same as the table grid, but the cell comes from the model and its rectangle from
    // visualRect.
    void kliknijKomorke(SiatkaWirtualna* s, int w, int k) {
        const QModelIndex komorka = s->model()->index(w - 1, k);
        ASSERT_TRUE(komorka.isValid());
        s->scrollTo(komorka);
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualRect(komorka).center());
        ASSERT_EQ(s->MouseRow(), w);
        ASSERT_EQ(s->MouseCol(), k);
    }
    // A click on the month's list: the package of that row is shown.
    void pokazZListy(int w) { kliknijKomorke(lista(), w, 0); }
    // The name must match exactly one entry, or the test fails with the name printed. The item is
    // scrolled into view so its rectangle lies in the viewport.
    void kliknijWyslany(const QString& nazwa) {
        const QList<QListWidgetItem*> znalezione = wyslane()->findItems(nazwa, Qt::MatchExactly);
        ASSERT_EQ(znalezione.size(), 1) << nazwa.toStdString();
        wyslane()->scrollToItem(znalezione[0]);
        QTest::mouseClick(wyslane()->viewport(), Qt::LeftButton, {},
                          wyslane()->visualItemRect(znalezione[0]).center());
    }
};
