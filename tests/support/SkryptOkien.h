#pragma once

#include "shared/Komunikaty.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// One box a test expects, with the answer the "user" gives. Unset checks are not made.
class OczekiwaneOkno {
  public:
    OczekiwaneOkno& ikona(Ikona i);
    OczekiwaneOkno& przyciski(Przyciski p);
    OczekiwaneOkno& tytul(const QString& t);
    OczekiwaneOkno& domyslny(int numerPrzycisku);
    OczekiwaneOkno& domyslne(const QString& tekst); // the text an input box offers
    OczekiwaneOkno& haslo(bool maskowane = true);

    // Without an answer a message box answers with its default button and an input box
    // accepts the text it offers, as a user pressing Enter would.
    OczekiwaneOkno& odpowiedz(Odpowiedz o);
    OczekiwaneOkno& wpisz(const QString& tekst);
    OczekiwaneOkno& anuluj();

  private:
    friend class SkryptOkien;
    bool zapytanie_ = false;
    bool zawiera_ = false;
    QString tresc_;
    std::optional<Ikona> ikona_;
    std::optional<Przyciski> przyciski_;
    std::optional<QString> tytul_;
    std::optional<int> domyslny_;
    std::optional<QString> domyslne_;
    std::optional<bool> haslo_;
    std::optional<Odpowiedz> odpowiedz_;
    std::optional<QString> wpisane_;
    bool anuluj_ = false;
};

struct PokazaneOkno {
    bool zapytanie = false;
    Komunikat komunikat; // a message box
    Zapytanie pytanie;   // an input box
    Odpowiedz odpowiedz = Odpowiedz::OK;
    std::optional<QString> wpisane; // an input box's answer; nullopt is Cancel
    bool oczekiwane = false;
    const QString& tresc() const { return zapytanie ? pytanie.tresc : komunikat.tresc; }
};

// The boxes a test expects, in order. Installed for its lifetime; every box that was not
// scripted, or does not match the next scripted one, fails the test and answers Cancel or No.
// Scripted boxes never shown fail the test at sprawdzWszystkie() or at the latest on destruction.
class SkryptOkien : public OknaDialogowe {
  public:
    SkryptOkien();
    ~SkryptOkien() override;
    SkryptOkien(const SkryptOkien&) = delete;
    SkryptOkien& operator=(const SkryptOkien&) = delete;

    OczekiwaneOkno& komunikat(const QString& tresc);
    OczekiwaneOkno& komunikatZawierajacy(const QString& fragment);
    OczekiwaneOkno& zapytanie(const QString& tresc);
    OczekiwaneOkno& zapytanieZawierajace(const QString& fragment);

    void sprawdzWszystkie();
    const std::vector<PokazaneOkno>& pokazane() const { return pokazane_; }
    QStringList tresci() const;

    Odpowiedz pokaz(const Komunikat& k) override;
    std::optional<QString> zapytaj(const Zapytanie& z) override;

  private:
    OczekiwaneOkno& dodaj(bool zapytanie, bool zawiera, const QString& tresc);
    const OczekiwaneOkno* nastepne(const PokazaneOkno& okno);

    OknaDialogowe* poprzednie_;
    std::deque<OczekiwaneOkno> oczekiwane_;
    std::vector<PokazaneOkno> pokazane_;
};
