// Test main shared by the test binaries: widgets need a platform even during test discovery.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program keeps per user (the window places) stays out of the tester's home.
    QTemporaryDir benutzer;
    qputenv("XDG_CONFIG_HOME", benutzer.path().toLocal8Bit());
    // Nor its recovery copies.
    QTemporaryDir daten;
    qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
