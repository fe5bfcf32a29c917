#pragma once
// Set-up of the parts-count tests: every sheet reset, the part names set, nothing counted yet.
#include <gtest/gtest.h>

#include "catalogue/names.h"
#include "rules/measurement.h"
#include "sheet/sheets.h"

namespace korvan_test {

class PartsCountFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllSheets();
        PartsNameSet();
        PartsUseCount = {};
    }
    static Sheet& S() { return Sheets[0]; }
};

}  // namespace korvan_test
