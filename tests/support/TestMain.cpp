#include "support/TestMain.h"

#include <QApplication>
#include <gtest/gtest.h>

QString Fixture(const QString& nazwa) {
    return QStringLiteral(TRAMEL_FIXTURES "/") + nazwa;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
