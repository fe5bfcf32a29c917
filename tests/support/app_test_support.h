#pragma once
// Shared set-up of the document, settings and start-up data tests: a clean program state, a fresh folder, files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sheet/sheets.h"
#include <QCoreApplication>

#include "platform/controls.h"
#include "test_support.h"
#include "rules/closure.h"

namespace app_test {

namespace fs = std::filesystem;

inline fs::path FreshFolder(const std::string& name) {
    fs::path p = fs::path(korvan_test::OutputDir()) / "app" / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline fs::path Fixture(const std::string& name) { return fs::path(korvan_test::FixtureDir()) / "courses" / name; }

// Every slot free, the main window's state as at start, the dialogs answered by default.
// No window is made below ui: these tests run on the tables alone.
inline void ResetProgram() {
    QCoreApplication::processEvents();
    ResetAllSheets();
    RangeX = RangeY = 0.5f;
    Korvan() = KorvanState{};
    korvan_test::InstallDialogDefaults();
}

}  // namespace app_test
