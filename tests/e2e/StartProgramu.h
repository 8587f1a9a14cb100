#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// The program started over a data folder as a user's next start starts it (tests/support/ProbaStartu.cpp):
// in the data folder, with nothing handed in, each copy as another user would run it, with a runtime folder
// of its own for the per-user running-copy check.

// What one start showed and how it ended.
struct StartProgramu {
    QStringList okna;        // each box's text, in the order shown
    bool zakonczony = false; // it ended by itself with 0
    QString opis;            // its end and what it wrote to stderr, for a failure message
};

// The driver prints each box as its text and a line "----"; a text cut off without that line still counts.
inline QStringList OknaZWyjscia(const QByteArray& wyjscie) {
    QStringList okna;
    QStringList linie;
    const QStringList wszystkie = QString::fromUtf8(wyjscie).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < wszystkie.size(); ++i) {
        if (wszystkie[i] == QLatin1String("----")) {
            okna << linie.join(QLatin1Char('\n'));
            linie.clear();
        } else if (i + 1 < wszystkie.size() || !wszystkie[i].isEmpty()) {
            linie << wszystkie[i];
        }
    }
    if (!linie.isEmpty()) okna << linie.join(QLatin1Char('\n')) + QStringLiteral(" <no end line>");
    return okna;
}

class KopiaProgramu {
  public:
    explicit KopiaProgramu(const QString& folderDanych) {
        // Qt takes a runtime folder only with the owner's rights alone.
        QFile::setPermissions(uzytkownik_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), uzytkownik_.path());
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        proces_.setProcessEnvironment(srodowisko);
        proces_.setWorkingDirectory(folderDanych);
        proces_.setProgram(QStringLiteral(TRAMEL_PROBA_STARTU));
    }
    KopiaProgramu(const KopiaProgramu&) = delete;
    KopiaProgramu& operator=(const KopiaProgramu&) = delete;

    void uruchom() { proces_.start(); }

    StartProgramu zaczekaj() {
        StartProgramu s;
        // Only a guard against a start that hangs: no start comes near it, and no time is judged.
        const bool skonczyl = proces_.waitForFinished(120'000);
        if (!skonczyl && proces_.state() != QProcess::NotRunning) {
            proces_.kill();
            proces_.waitForFinished();
            s.opis = QStringLiteral("did not end, killed");
        } else if (proces_.error() == QProcess::FailedToStart) {
            s.opis = QStringLiteral("failed to start: ") + proces_.errorString();
        } else {
            s.zakonczony = proces_.exitStatus() == QProcess::NormalExit && proces_.exitCode() == 0;
            s.opis = QStringLiteral("exit status %1, code %2")
                         .arg(int(proces_.exitStatus()))
                         .arg(proces_.exitCode());
        }
        s.okna = OknaZWyjscia(proces_.readAllStandardOutput());
        s.opis += QStringLiteral("; stderr: ") + QString::fromUtf8(proces_.readAllStandardError());
        return s;
    }

  private:
    QTemporaryDir uzytkownik_;
    QProcess proces_;
};

// `kopii` copies started at the same moment over one data folder, each waited for.
inline std::vector<StartProgramu> UruchomProgram(const QString& folderDanych, int kopii = 1) {
    std::vector<std::unique_ptr<KopiaProgramu>> kopie;
    for (int i = 0; i < kopii; ++i)
        kopie.push_back(std::make_unique<KopiaProgramu>(folderDanych));
    for (auto& k : kopie)
        k->uruchom();
    std::vector<StartProgramu> wyniki;
    for (auto& k : kopie)
        wyniki.push_back(k->zaczekaj());
    return wyniki;
}
