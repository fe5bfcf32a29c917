#include "test_support.h"

#include <filesystem>

#include "platform/screen.h"

namespace korvan_test {

void InstallTestDefaults() {
    SetScreenTwips(15, 15);
}

std::string DataDir() { return KORVAN_DATA_DIR; }
std::string FixtureDir() { return KORVAN_TEST_DATA_DIR; }
std::string OutputDir() {
    std::filesystem::create_directories(KORVAN_OUTPUT_DIR);
    return KORVAN_OUTPUT_DIR;
}

}  // namespace korvan_test
