#pragma once

#include "shared/Drukarka.h"

#include <QStringList>

struct DokumentWydruku {
    enum class Stan { Drukowany, Wyslany, Przerwany };
    Stan stan = Stan::Drukowany;
    Orientacja orientacja = Orientacja::Pionowa;
    QList<LiniaWydruku> linie;
    QList<int> noweStrony; // indices of the lines that begin a new page
};

// A printed line as the print fixtures hold it: its size, then every piece with its column (and its size
// where it differs from the line's), quoted so that trailing blanks show.
QString OpisLinii(const LiniaWydruku& linia);

// Keeps what the windows print, line by line with fonts and columns, so a test checks a slip
// character by character. Installed as the printer for its lifetime.
class DrukarkaTestowa : public Drukarka {
  public:
    DrukarkaTestowa();
    ~DrukarkaTestowa() override;
    DrukarkaTestowa(const DrukarkaTestowa&) = delete;
    DrukarkaTestowa& operator=(const DrukarkaTestowa&) = delete;

    const QList<DokumentWydruku>& dokumenty() const { return dokumenty_; }
    int wyslane() const;
    int przerwane() const;

    // The lines of the last document.
    int liczbaLinii() const;
    const LiniaWydruku& linia(int i) const;
    QString tekstLinii(int i) const;
    QStringList tekst() const;

  protected:
    void drukujLinie(const LiniaWydruku& linia) override;
    void nowaStrona() override;
    bool zakonczDokument() override;
    void przerwijDokument() override;

  private:
    DokumentWydruku& biezacy();
    int policz(DokumentWydruku::Stan stan) const;

    Drukarka* poprzednia_;
    QList<DokumentWydruku> dokumenty_;
};
