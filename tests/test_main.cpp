// One main for every test program: an offscreen QApplication, so that fonts, images and
// widgets work with no display, and message boxes answered by a script, never by a person.
#include <QApplication>
#include <gtest/gtest.h>

#include "test_support.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    korvan_test::InstallTestDefaults();
    return RUN_ALL_TESTS();
}
