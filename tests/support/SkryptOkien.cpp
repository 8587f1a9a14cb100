#include "support/SkryptOkien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {
const char* NazwaIkony(Ikona i) {
    static constexpr std::array nazwy{"brak", "krytyczna", "wykrzyknik", "informacja", "pytanie"};
    return nazwy[static_cast<size_t>(i)];
}

const char* NazwaPrzyciskow(Przyciski p) {
    static constexpr std::array nazwy{"OK", "OK+Anuluj", "Tak+Nie", "Tak+Nie+Anuluj"};
    return nazwy[static_cast<size_t>(p)];
}

const char* NazwaOdpowiedzi(Odpowiedz o) {
    static constexpr std::array nazwy{"OK", "Anuluj", "Tak", "Nie"};
    return nazwy[static_cast<size_t>(o)];
}

std::vector<Odpowiedz> OdpowiedziPrzyciskow(Przyciski p) {
    switch (p) {
    case Przyciski::OK:
        return {Odpowiedz::OK};
    case Przyciski::OKAnuluj:
        return {Odpowiedz::OK, Odpowiedz::Anuluj};
    case Przyciski::TakNie:
        return {Odpowiedz::Tak, Odpowiedz::Nie};
    case Przyciski::TakNieAnuluj:
        return {Odpowiedz::Tak, Odpowiedz::Nie, Odpowiedz::Anuluj};
    }
    return {Odpowiedz::OK};
}

// What a user refusing the box would press: Cancel where there is one, else No, else OK.
Odpowiedz Odmowa(Przyciski p) {
    const auto mozliwe = OdpowiedziPrzyciskow(p);
    for (Odpowiedz o : {Odpowiedz::Anuluj, Odpowiedz::Nie})
        if (std::ranges::find(mozliwe, o) != mozliwe.end()) return o;
    return Odpowiedz::OK;
}

std::string Opis(const PokazaneOkno& o) {
    if (o.zapytanie)
        return QStringLiteral("zapytanie \"%1\" (tytuł \"%2\", domyślnie \"%3\"%4)")
            .arg(o.pytanie.tresc, o.pytanie.tytul, o.pytanie.domyslne,
                 o.pytanie.haslo ? QStringLiteral(", hasło") : QString())
            .toStdString();
    return QStringLiteral("komunikat \"%1\" (ikona %2, przyciski %3, tytuł \"%4\", domyślny %5)")
        .arg(o.komunikat.tresc, QString::fromUtf8(NazwaIkony(o.komunikat.ikona)),
             QString::fromUtf8(NazwaPrzyciskow(o.komunikat.przyciski)), o.komunikat.tytul)
        .arg(o.komunikat.domyslny)
        .toStdString();
}

std::string OpisOczekiwanego(bool zapytanie, bool zawiera, const QString& tresc) {
    return QStringLiteral("%1 %2\"%3\"")
        .arg(zapytanie ? QStringLiteral("zapytanie") : QStringLiteral("komunikat"),
             zawiera ? QStringLiteral("zawierający ") : QString(), tresc)
        .toStdString();
}

template <class T>
void Porownaj(std::vector<std::string>& roznice, const char* co, const std::optional<T>& oczekiwane,
              const T& jest, const std::string& opisOczekiwanego, const std::string& opisJest) {
    if (oczekiwane && *oczekiwane != jest)
        roznice.push_back(std::string(co) + ": oczekiwano " + opisOczekiwanego + ", jest " + opisJest);
}
} // namespace

OczekiwaneOkno& OczekiwaneOkno::ikona(Ikona i) {
    ikona_ = i;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::przyciski(Przyciski p) {
    przyciski_ = p;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::tytul(const QString& t) {
    tytul_ = t;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::domyslny(int numerPrzycisku) {
    domyslny_ = numerPrzycisku;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::domyslne(const QString& tekst) {
    domyslne_ = tekst;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::haslo(bool maskowane) {
    haslo_ = maskowane;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::odpowiedz(Odpowiedz o) {
    odpowiedz_ = o;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::wpisz(const QString& tekst) {
    wpisane_ = tekst;
    anuluj_ = false;
    return *this;
}

OczekiwaneOkno& OczekiwaneOkno::anuluj() {
    anuluj_ = true;
    wpisane_.reset();
    odpowiedz_ = Odpowiedz::Anuluj;
    return *this;
}

SkryptOkien::SkryptOkien() : poprzednie_(UstawOknaDialogowe(this)) {}

SkryptOkien::~SkryptOkien() {
    sprawdzWszystkie();
    UstawOknaDialogowe(poprzednie_);
}

OczekiwaneOkno& SkryptOkien::dodaj(bool zapytanie, bool zawiera, const QString& tresc) {
    OczekiwaneOkno& o = oczekiwane_.emplace_back();
    o.zapytanie_ = zapytanie;
    o.zawiera_ = zawiera;
    o.tresc_ = tresc;
    return o;
}

OczekiwaneOkno& SkryptOkien::komunikat(const QString& tresc) {
    return dodaj(false, false, tresc);
}

OczekiwaneOkno& SkryptOkien::komunikatZawierajacy(const QString& fragment) {
    return dodaj(false, true, fragment);
}

OczekiwaneOkno& SkryptOkien::zapytanie(const QString& tresc) {
    return dodaj(true, false, tresc);
}

OczekiwaneOkno& SkryptOkien::zapytanieZawierajace(const QString& fragment) {
    return dodaj(true, true, fragment);
}

void SkryptOkien::sprawdzWszystkie() {
    for (const OczekiwaneOkno& o : oczekiwane_)
        ADD_FAILURE() << "Nie pokazano oczekiwanego okna: "
                      << OpisOczekiwanego(o.zapytanie_, o.zawiera_, o.tresc_);
    oczekiwane_.clear();
}

QStringList SkryptOkien::tresci() const {
    QStringList wynik;
    for (const PokazaneOkno& o : pokazane_)
        wynik << o.tresc();
    return wynik;
}

// The next scripted box if the shown one matches it, else nullptr after reporting why. Either way
// the scripted box is used up, so one wrong box is one failure.
const OczekiwaneOkno* SkryptOkien::nastepne(const PokazaneOkno& okno) {
    if (oczekiwane_.empty()) {
        ADD_FAILURE() << "Nieoczekiwane okno: " << Opis(okno);
        return nullptr;
    }
    const OczekiwaneOkno& o = oczekiwane_.front();
    std::vector<std::string> roznice;
    if (o.zapytanie_ != okno.zapytanie) roznice.push_back("inny rodzaj okna");
    const bool trescPasuje = o.zawiera_ ? okno.tresc().contains(o.tresc_) : okno.tresc() == o.tresc_;
    if (!trescPasuje)
        roznice.push_back("treść: oczekiwano " + OpisOczekiwanego(o.zapytanie_, o.zawiera_, o.tresc_));
    if (okno.zapytanie) {
        Porownaj(roznice, "tytuł", o.tytul_, okno.pytanie.tytul, o.tytul_.value_or("").toStdString(),
                 okno.pytanie.tytul.toStdString());
        Porownaj(roznice, "tekst domyślny", o.domyslne_, okno.pytanie.domyslne,
                 o.domyslne_.value_or("").toStdString(), okno.pytanie.domyslne.toStdString());
        Porownaj(roznice, "hasło", o.haslo_, okno.pytanie.haslo, std::to_string(o.haslo_.value_or(false)),
                 std::to_string(okno.pytanie.haslo));
    } else {
        const Komunikat& k = okno.komunikat;
        Porownaj(roznice, "tytuł", o.tytul_, k.tytul, o.tytul_.value_or("").toStdString(),
                 k.tytul.toStdString());
        Porownaj(roznice, "ikona", o.ikona_, k.ikona, NazwaIkony(o.ikona_.value_or(Ikona::Brak)),
                 NazwaIkony(k.ikona));
        Porownaj(roznice, "przyciski", o.przyciski_, k.przyciski,
                 NazwaPrzyciskow(o.przyciski_.value_or(Przyciski::OK)), NazwaPrzyciskow(k.przyciski));
        Porownaj(roznice, "przycisk domyślny", o.domyslny_, k.domyslny,
                 std::to_string(o.domyslny_.value_or(0)), std::to_string(k.domyslny));
    }
    if (!roznice.empty()) {
        std::string wszystkie;
        for (const std::string& r : roznice)
            wszystkie += "\n  " + r;
        ADD_FAILURE() << "Okno niezgodne ze skryptem: " << Opis(okno) << wszystkie;
        oczekiwane_.pop_front();
        return nullptr;
    }
    return &o;
}

Odpowiedz SkryptOkien::pokaz(const Komunikat& k) {
    PokazaneOkno okno;
    okno.komunikat = k;
    okno.odpowiedz = Odmowa(k.przyciski);
    if (const OczekiwaneOkno* o = nastepne(okno)) {
        const auto mozliwe = OdpowiedziPrzyciskow(k.przyciski);
        const int domyslny = std::clamp(k.domyslny, 1, int(mozliwe.size()));
        const Odpowiedz odpowiedz = o->odpowiedz_.value_or(mozliwe[size_t(domyslny - 1)]);
        if (std::ranges::find(mozliwe, odpowiedz) != mozliwe.end()) {
            okno.odpowiedz = odpowiedz;
            okno.oczekiwane = true;
        } else {
            ADD_FAILURE() << "Skrypt odpowiada " << NazwaOdpowiedzi(odpowiedz)
                          << ", a okno nie ma takiego przycisku: " << Opis(okno);
        }
        oczekiwane_.pop_front();
    }
    pokazane_.push_back(okno);
    return okno.odpowiedz;
}

std::optional<QString> SkryptOkien::zapytaj(const Zapytanie& z) {
    PokazaneOkno okno;
    okno.zapytanie = true;
    okno.pytanie = z;
    okno.odpowiedz = Odpowiedz::Anuluj;
    if (const OczekiwaneOkno* o = nastepne(okno)) {
        okno.oczekiwane = true;
        if (!o->anuluj_) {
            okno.wpisane = o->wpisane_.value_or(z.domyslne);
            okno.odpowiedz = Odpowiedz::OK;
        }
        oczekiwane_.pop_front();
    }
    pokazane_.push_back(okno);
    return okno.wpisane;
}
