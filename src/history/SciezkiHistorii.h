#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The history files of one own company, all in the data folder: the history file <S>.dat, the older
// <S>1908.dat and the yearly archives <S><yyyy>.arh. A file that exists only in another letter case (one
// copied from a Windows share) is that file; a missing one gets this spelling.
class SciezkiHistorii {
  public:
    // std::nullopt when there is no current company or its short name cannot name a file.
    static std::optional<SciezkiHistorii> Firmy(const QString& folderDanych, const QString& skrotFirmy);

    QString biezacy() const;
    QString starszy() const;
    // std::nullopt for a year that is not four digits: the year is typed by the user.
    std::optional<QString> archiwum(const QString& rok) const;

  private:
    SciezkiHistorii(QString folder, QString skrot) : folder_(std::move(folder)), skrot_(std::move(skrot)) {}
    QString plik(const QString& nazwa) const;

    QString folder_;
    QString skrot_;
};

enum class PlikListy { Biezacy, Starszy };
// The window lists the older file while today is before 13 August 2019, the day the history file took its
// present name.
PlikListy PlikListyNaDzien(QDate dzis);
