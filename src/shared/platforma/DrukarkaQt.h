#pragma once

#include "shared/Drukarka.h"

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

// Prints on the default printer; a machine without a printer gets a PDF file in the folder
// given, and a message telling the user its path.
class DrukarkaQt : public Drukarka {
  public:
    enum class Cel { DomyslnaDrukarka, Pdf };

    explicit DrukarkaQt(QString folderPdf, Cel cel = Cel::DomyslnaDrukarka);
    // The folder is asked for at the start of each document, so a PDF follows a data folder changed since.
    // `jestDrukarka` tells whether the machine has a printer.
    DrukarkaQt(std::function<QString()> folderPdf, Cel cel,
               std::function<bool()> jestDrukarka = &DrukarkaQt::JestDrukarka);
    ~DrukarkaQt() override;

    // The PDF written by the last document; empty when it went to a printer or was aborted.
    QString plikPdf() const { return plikPdf_; }
    static bool JestDrukarka();

  protected:
    void drukujLinie(const LiniaWydruku& linia) override;
    void nowaStrona() override;
    bool zakonczDokument() override;
    void przerwijDokument() override;

  private:
    bool rozpocznij();
    static QString nowaNazwaPdf(const QString& folder);

    std::function<QString()> folderPdf_;
    Cel cel_;
    std::function<bool()> jestDrukarka_;
    bool zamiastDrukarki_ = false; // the PDF stands in for a missing printer: the user is told where
    QString plikPdf_;
    std::unique_ptr<QPrinter> drukarka_;
    std::unique_ptr<QPainter> malarz_;
    bool blad_ = false;
    double y_ = 0;
};
