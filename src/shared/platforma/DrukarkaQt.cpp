#include "shared/platforma/DrukarkaQt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// "Courier New" reaches Liberation Mono through fontconfig; the hint keeps a fixed pitch on a
// machine without it.
QFont Czcionka(const QString& nazwa, double rozmiar, bool pogrubienie, bool kursywa) {
    QFont f(nazwa);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(rozmiar);
    f.setBold(pogrubienie);
    f.setItalic(kursywa);
    return f;
}

// Roughly the margin a printer cannot print on, so a PDF page looks like the printed one.
constexpr double MarginesPdfMm = 6.35;
} // namespace

DrukarkaQt::DrukarkaQt(QString folderPdf, Cel cel) : folderPdf_(std::move(folderPdf)), cel_(cel) {}

DrukarkaQt::~DrukarkaQt() {
    if (malarz_) przerwijDokument();
}

bool DrukarkaQt::JestDrukarka() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString DrukarkaQt::nowaNazwaPdf() const {
    const QDir folder(folderPdf_);
    const QString rdzen =
        QStringLiteral("Wydruk_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString nazwa = rdzen + QStringLiteral(".pdf");
    for (int i = 2; folder.exists(nazwa); ++i)
        nazwa = rdzen + QStringLiteral("_%1.pdf").arg(i);
    return folder.filePath(nazwa);
}

bool DrukarkaQt::rozpocznij() {
    if (malarz_ || blad_) return !blad_;
    plikPdf_.clear();
    drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (cel_ == Cel::Pdf || !JestDrukarka()) {
        QDir().mkpath(folderPdf_);
        plikPdf_ = nowaNazwaPdf();
        drukarka_->setOutputFormat(QPrinter::PdfFormat);
        drukarka_->setOutputFileName(plikPdf_);
        drukarka_->setPageSize(QPageSize(QPageSize::A4));
        drukarka_->setPageMargins(QMarginsF(MarginesPdfMm, MarginesPdfMm, MarginesPdfMm, MarginesPdfMm),
                                  QPageLayout::Millimeter);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        drukarka_->setPrinterName(QPrinterInfo::availablePrinters().first().printerName());
    }
    drukarka_->setPageOrientation(Orientation() == Orientacja::Pozioma ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    drukarka_->setDocName(QStringLiteral("Tramel"));
    malarz_ = std::make_unique<QPainter>();
    if (!malarz_->begin(drukarka_.get())) {
        malarz_.reset();
        drukarka_.reset();
        plikPdf_.clear();
        blad_ = true;
        return false;
    }
    y_ = 0;
    return true;
}

void DrukarkaQt::drukujLinie(const LiniaWydruku& linia) {
    if (!rozpocznij()) return;
    const QFont czcionkaLinii = Czcionka(linia.czcionka, linia.rozmiar, linia.pogrubienie, linia.kursywa);
    const double wysokosc = QFontMetricsF(czcionkaLinii, drukarka_.get()).lineSpacing();
    if (y_ > 0 && y_ + wysokosc > malarz_->device()->height()) nowaStrona();
    for (const KawalekLinii& k : linia.kawalki) {
        const QFont f = Czcionka(k.czcionka, k.rozmiar, k.pogrubienie, k.kursywa);
        const QFontMetricsF miara(f, drukarka_.get());
        malarz_->setFont(f);
        // Pieces hang from the top of the line, as they did on the old printer.
        malarz_->drawText(
            QPointF((k.kolumna - 1) * miara.horizontalAdvance(QLatin1Char(' ')), y_ + miara.ascent()),
            k.tekst);
    }
    y_ += wysokosc;
}

void DrukarkaQt::nowaStrona() {
    if (!rozpocznij()) return;
    drukarka_->newPage();
    y_ = 0;
}

bool DrukarkaQt::zakonczDokument() {
    const bool udane = malarz_ && malarz_->end();
    malarz_.reset();
    drukarka_.reset();
    if (!udane) plikPdf_.clear();
    blad_ = false;
    return udane;
}

void DrukarkaQt::przerwijDokument() {
    if (malarz_) {
        if (plikPdf_.isEmpty()) drukarka_->abort();
        malarz_->end();
    }
    malarz_.reset();
    drukarka_.reset();
    if (!plikPdf_.isEmpty()) QFile::remove(plikPdf_);
    plikPdf_.clear();
    blad_ = false;
}
