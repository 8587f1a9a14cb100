#pragma once

#include <QString>
#include <exception>

// The error numbers by which the windows' error handlers tell file failures apart.
namespace NrBledu {
inline constexpr int NieprawidlowyArgument = 5;
inline constexpr int Przepelnienie = 6;
inline constexpr int ZaDuzyPlik = 7; // larger than the readers can hold
inline constexpr int NiezgodnyTyp = 13;
inline constexpr int BrakPliku = 53;
inline constexpr int PlikJuzOtwarty = 55;
inline constexpr int PlikJuzIstnieje = 58; // a new file's name is taken
inline constexpr int PelnyDysk = 61;
inline constexpr int KoniecPliku = 62; // input past the end: a record cut short
inline constexpr int BladDostepu = 75; // the file or folder cannot be read or written
inline constexpr int BrakSciezki = 76;
} // namespace NrBledu

class BladPliku : public std::exception {
  public:
    BladPliku(int numer, QString sciezka, QString opis = {}, int linia = 0)
        : numer_(numer), sciezka_(std::move(sciezka)), opis_(std::move(opis)), linia_(linia) {}
    int numer() const { return numer_; }
    const QString& sciezka() const { return sciezka_; }
    // What the user must be told beyond the number, where the number alone does not say it; often empty.
    const QString& opis() const { return opis_; }
    // The damaged line of the file the error was found at, from 1 (BladOdczytu); 0 for any other failure.
    int linia() const { return linia_; }
    const char* what() const noexcept override { return "Tramel file error"; }

  private:
    int numer_;
    QString sciezka_;
    QString opis_;
    int linia_;
};
