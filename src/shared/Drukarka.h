#pragma once

#include <QList>
#include <QString>

enum class Orientacja { Pionowa, Pozioma };

// The number a printer that refuses the document fails with, in the error messages.
inline constexpr int BladDrukarki = 482;

// A text printed at a character column, with the font it was printed in.
struct KawalekLinii {
    int kolumna = 1; // counted from 1
    QString tekst;
    QString czcionka;
    double rozmiar = 10;
    bool pogrubienie = false;
    bool kursywa = false;
};

// One printed line. Its height is that of the font current when it ended, so a line with no
// pieces is vertical spacing of that size.
struct LiniaWydruku {
    QList<KawalekLinii> kawalki;
    QString czcionka;
    double rozmiar = 10;
    bool pogrubienie = false;
    bool kursywa = false;

    // The line as the fixed-pitch page shows it: each piece at its column, blanks between.
    QString tekst() const;
};

// The printer the windows print through, line by line and column by column in a fixed-pitch
// font. Pieces gather into the current line, which goes to the page when it ends; font changes
// apply to the text printed after them.
class Drukarka {
  public:
    virtual ~Drukarka() = default;

    Orientacja Orientation() const { return orientacja_; }
    void setOrientation(Orientacja o) { orientacja_ = o; } // for the next document
    const QString& FontName() const { return czcionka_; }
    void setFontName(const QString& nazwa) { czcionka_ = nazwa; }
    double FontSize() const { return rozmiar_; }
    void setFontSize(double punkty) { rozmiar_ = punkty; }
    bool FontBold() const { return pogrubienie_; }
    void setFontBold(bool b) { pogrubienie_ = b; }
    bool FontItalic() const { return kursywa_; }
    void setFontItalic(bool k) { kursywa_ = k; }

    int Kolumna() const { return kolumna_; } // where the next text goes, counted from 1

    // Moves to a column; one the line has already passed is that column on the next line.
    void Tab(int kolumna);
    void Spc(int ile);
    void Tekst(const QString& tekst);
    void KoniecLinii();
    void NowaStrona();
    // Sends what was printed; false when it could not be sent. A document with nothing printed
    // sends nothing.
    bool KoniecDokumentu();
    void Przerwij();

  protected:
    virtual void drukujLinie(const LiniaWydruku& linia) = 0;
    virtual void nowaStrona() = 0;
    virtual bool zakonczDokument() = 0;
    virtual void przerwijDokument() = 0;

  private:
    void zakonczLinieJesliRozpoczeta();

    Orientacja orientacja_ = Orientacja::Pionowa;
    QString czcionka_ = QStringLiteral("Courier New");
    double rozmiar_ = 10;
    bool pogrubienie_ = false;
    bool kursywa_ = false;

    QList<KawalekLinii> kawalki_;
    int kolumna_ = 1;
    bool wDokumencie_ = false;
};

// The process-wide printer; returns the one installed before (nullptr at first).
Drukarka* UstawDrukarke(Drukarka* drukarka);
Drukarka& Printer();
