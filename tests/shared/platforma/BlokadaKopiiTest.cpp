#include "shared/BlokadaKopii.h"
#include "shared/WersjaTekst.h"
#include "support/WypisQt.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
TEST(BlokadaKopii, DrugaKopiaNieRusza) {
    QTemporaryDir folder;
    auto pierwsza = std::make_unique<BlokadaKopii>(folder.path());
    ASSERT_TRUE(pierwsza->zajmij());
    EXPECT_TRUE(pierwsza->zajmij()); // asking again keeps it

    BlokadaKopii druga(folder.path());
    EXPECT_FALSE(druga.zajmij());

    pierwsza.reset();
    EXPECT_TRUE(druga.zajmij());
}

// A copy that crashed leaves its lock file behind; the program must still start afterwards.
TEST(BlokadaKopii, BlokadaPoAwariiNieZatrzymuje) {
    QTemporaryDir folder;
    const pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        auto* blokada = new BlokadaKopii(folder.path()); // never destroyed: a crash
        _exit(blokada->zajmij() ? 0 : 1);
    }
    int stan = 0;
    ASSERT_EQ(waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_EQ(WEXITSTATUS(stan), 0);
    ASSERT_TRUE(QFile::exists(BlokadaKopii(folder.path()).sciezka()));

    BlokadaKopii nowa(folder.path());
    EXPECT_TRUE(nowa.zajmij());
}

TEST(BlokadaKopii, DomyslnieWFolderzeUruchomieniowymUzytkownika) {
    const BlokadaKopii blokada;
    EXPECT_TRUE(
        blokada.sciezka().startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));
}

// The about window shows the version as three numbers.
TEST(WersjaTekst, TrzyLiczbyZKropkami) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+$)")).match(WersjaTekst()).hasMatch())
        << WersjaTekst().toStdString();
}
} // namespace
