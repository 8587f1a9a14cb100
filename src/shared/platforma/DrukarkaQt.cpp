#include "shared/platforma/DrukarkaQt.h"

#include "shared/Komunikaty.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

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

// Roughly the margin a printer cannot print on, so a PDF page looks like the printed one; small enough for
// the tallest slip page, the cash deposit's, to fit one landscape page.
constexpr double MarginesPdfMm = 5;

bool BezTresci(const LiniaWydruku& linia) {
    return std::all_of(linia.kawalki.begin(), linia.kawalki.end(),
                       [](const KawalekLinii& k) { return k.tekst.trimmed().isEmpty(); });
}
} // namespace

DrukarkaQt::DrukarkaQt(QString folderPdf, Cel cel)
    : DrukarkaQt([folder = std::move(folderPdf)] { return folder; }, cel) {}

DrukarkaQt::DrukarkaQt(std::function<QString()> folderPdf, Cel cel, std::function<bool()> jestDrukarka)
    : folderPdf_(std::move(folderPdf)), cel_(cel), jestDrukarka_(std::move(jestDrukarka)) {}

DrukarkaQt::~DrukarkaQt() {
    if (malarz_) przerwijDokument();
}

bool DrukarkaQt::JestDrukarka() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

QString DrukarkaQt::nowaNazwaPdf(const QString& folderPdf) {
    const QDir folder(folderPdf);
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
    zamiastDrukarki_ = cel_ == Cel::DomyslnaDrukarka && !jestDrukarka_();
    if (cel_ == Cel::Pdf || zamiastDrukarki_) {
        // An empty folder is the folder the program started in, as for the data files.
        const QString folder = QDir(folderPdf_()).absolutePath();
        QDir().mkpath(folder);
        plikPdf_ = nowaNazwaPdf(folder);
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
    // Spacing at the foot of a page never starts a page of its own; a line whose text no longer fits goes
    // to the next page. Text larger than its line reaches below it.
    double tekstu = wysokosc;
    for (const KawalekLinii& k : linia.kawalki)
        tekstu = std::max(
            tekstu, QFontMetricsF(Czcionka(k.czcionka, k.rozmiar, k.pogrubienie, k.kursywa), drukarka_.get())
                        .height());
    if (y_ > 0 && y_ + tekstu > malarz_->device()->height() && !BezTresci(linia)) nowaStrona();
    for (const KawalekLinii& k : linia.kawalki) {
        const QFont f = Czcionka(k.czcionka, k.rozmiar, k.pogrubienie, k.kursywa);
        const QFontMetricsF miara(f, drukarka_.get());
        malarz_->setFont(f);
        // Pieces hang from the top of their line, so a small font sits at the top of a tall line.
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
    if (udane && zamiastDrukarki_)
        MsgBox(QStringLiteral("Brak drukarki - wydruk zapisano w pliku:\n") +
                   QDir::toNativeSeparators(plikPdf_),
               Ikona::Informacja, Przyciski::OK, QStringLiteral("Wydruk do pliku"));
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
