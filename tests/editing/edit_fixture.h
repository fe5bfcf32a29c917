#pragma once
// Shared set-up of the editing tests: a clean program state, a part-size table with distinct
// round entries, and helpers that build chains and read them back as part codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/append.h"
#include "editing/chain_edit.h"
#include "editing/selection.h"
#include "editing/turn_change.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "support/editing_state.h"
#include "rules/closure.h"
#include "editing/parts_place.h"

namespace edit_test {

using korvan_test::Active;
using korvan_test::Codes;
using korvan_test::Records;
using korvan_test::SetMode;
using korvan_test::Shapes;

// Sizes of both circuits (Oval column 0, Jr column 1), chosen so that mixed-up entries show.
inline void LoadSizes() {
    for (auto& a : PartsSize)
        for (auto& b : a) b.fill(0);
    auto set = [](int i, int row, float oval, float jr) {
        PartsSize[static_cast<size_t>(i)][static_cast<size_t>(row)][0] = oval;
        PartsSize[static_cast<size_t>(i)][static_cast<size_t>(row)][1] = jr;
    };
    set(1, 0, 12, 14);
    set(1, 1, 30, 34.5f); set(2, 1, 16, 24);
    for (int i = 3; i <= 8; ++i) set(i, 1, 2.0f * i, 3.0f * i);
    set(1, 2, 40, 60); set(2, 2, 16, 24);
    set(3, 2, 38, 57); set(4, 2, 34, 52); set(5, 2, 30, 47); set(6, 2, 27, 42);
    set(7, 2, 24, 44); set(8, 2, 0, 40); set(9, 2, 0, 36);
    set(1, 3, 60, 69); set(2, 3, 17, 25);
    for (int i = 3; i <= 11; ++i) set(i, 3, 1.5f * i, 2.0f * i);
    set(1, 4, 62, 70); set(2, 4, 18, 26);
    for (int i = 3; i <= 12; ++i) set(i, 4, 1.5f * i, 2.0f * i);
    set(0, 5, 2, 3); set(1, 5, 31, 35); set(2, 5, 15, 23);
    set(1, 6, 32, 36); set(2, 6, 14, 22);
    for (int i = 3; i <= 8; ++i) set(i, 6, 1.0f * i, 2.0f * i);
}

// A fresh program: sheet 0 active with the given circuit, Normal mode, empty clipboards.
inline void Fresh(int circuit = 6) {
    ResetAllSheets();
    RangeX = RangeY = 0.5f;
    LoadSizes();
    korvan_test::OpenSheetZero(circuit);
    korvan_test::EditingAtRest();
    ClearMsgBoxHistory();
}

// Appends parts given as kind x 10 + direction (11 a straight of direction 1, 22 a curve ...):
// placement gives each its end digit, tier and place.
inline void Build(const std::vector<int>& kindDirections) {
    for (int kd : kindDirections) {
        PlaceKind = kd / 10;
        PlaceDirection = kd % 10;
        PartsAdd(true);
    }
}

// Every part enters where the part before it leaves.
inline bool Joined() {
    const auto codes = Codes();
    for (size_t i = 1; i < codes.size(); ++i)
        if (EntryHeading(codes[i]) != ExitHeading(codes[i - 1])) return false;
    return true;
}

inline bool UndoOn() { return Korvan().tlbMain.Buttons("Undo").Enabled; }
inline bool UndoMenuOn() { return Korvan().Menu("mnuUndo").Enabled; }

// Selects parts first..last (both flags as the selection step leaves them).
inline void Select(int first, int last) {
    Sheet& s = Active();
    for (auto& f : s.PartsSelect) f.fill(false);
    const int n = ChainLength(s.CourseParts);
    for (int i = first; i <= last; ++i) s.PartsSelect[0][static_cast<size_t>(i)] = true;
    for (int i = last + 1; i < n; ++i) s.PartsSelect[1][static_cast<size_t>(i)] = true;
}

class EditTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
};

}  // namespace edit_test
