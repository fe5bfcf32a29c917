#pragma once
// Helpers shared by the test programs.
#include <string>

namespace korvan_test {

// Fixes the screen at 15 twips per pixel and makes every message box answer from a script
// (by default: OK / the first button), so no test ever waits for a person.
void InstallTestDefaults();

// Folder of the shipped data files (data/), of the test fixtures (tests/data/), and a folder under
// the build tree where tests write pictures for a person to look at.
std::string DataDir();
std::string FixtureDir();
std::string OutputDir();

}  // namespace korvan_test
