// One main for every test program: an offscreen QApplication, so that fonts, images and
// widgets work with no display, and message boxes answered by a script, never by a person.
#include <QApplication>
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// A test program runs all its tests in one process: each one finds the screen and the
// answerers as the first one did, whatever the one before it left.
class TestDefaultsAtEachStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { korvan_test::InstallTestDefaults(); }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestDefaultsAtEachStart);
    return RUN_ALL_TESTS();
}
