#pragma once

#include "shared/Drukarka.h"

#include <memory>

class QPainter;
class QPrinter;

// Prints on the default printer; a machine without a printer gets a PDF file in the folder
// given, whose path the program shows the user.
class DrukarkaQt : public Drukarka {
  public:
    enum class Cel { DomyslnaDrukarka, Pdf };

    explicit DrukarkaQt(QString folderPdf, Cel cel = Cel::DomyslnaDrukarka);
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
    QString nowaNazwaPdf() const;

    QString folderPdf_;
    Cel cel_;
    QString plikPdf_;
    std::unique_ptr<QPrinter> drukarka_;
    std::unique_ptr<QPainter> malarz_;
    bool blad_ = false;
    double y_ = 0;
};
