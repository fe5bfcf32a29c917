#pragma once
// Shared set-up of the palette and key-entry tests: a clean program with the shipped part
// sizes, sheet 0 open in Normal mode, and helpers that read the palette and the chain back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheets.h"
#include "catalogue/part_size.h"
#include "catalogue/placement.h"
#include "catalogue/record.h"
#include "editing/chain_edit.h"
#include "editing/selection.h"
#include "editing/turn_change.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/textfile.h"
#include "support/editing_state.h"
#include "support/part_sizes.h"
#include "test_support.h"
#include "ui/edit_modes.h"
#include "ui/palette.h"
#include "ui_fixture.h"
#include "rules/closure.h"

extern int PartsButtonSize;

namespace palette_test {

using korvan_test::Active;
using korvan_test::Codes;
using korvan_test::Records;
using korvan_test::SetMode;
using korvan_test::Shapes;

inline void LoadShippedSizes() {
    ASSERT_GT(korvan_test::LoadPartSizes(korvan_test::ShippedSizesPath()), 0u);
    ASSERT_FALSE(PartsSizeEmpty());
}

// A fresh program: sheet 0 open with the given circuit and active, Normal mode, empty
// clipboards and key box, the palette of the empty course.
inline void Fresh(int circuit) {
    korvan_test::ProgramStateAtStart();
    LoadShippedSizes();
    korvan_test::OpenSheetZero(circuit);
    Sheets[0].CourseScale = 0.1f;
    korvan_test::EditingAtRest();
    KorvanState& k = Korvan();
    k.txtKey.Text.clear();
    k.txtKey.SelStart = 0;
    k.stbInfo.Panels("INS").Text.clear();
    k.stbInfo.Panels("END").Text.clear();
    PartsButtonSize = 300;
    Palette().tlbEditModeWidth = 1920;
    Palette().PartsCountHeight = 6000;
    ButtonSizeLayout();
    ClearMsgBoxHistory();
}

// The shapes (kind x 10 + direction) the palette shows, in button order.
inline std::vector<int> PaletteShapes() {
    std::vector<int> out;
    for (int b = 0; b < kPaletteSlots; ++b)
        if (PaletteKind[static_cast<size_t>(b)] != 0)
            out.push_back(PaletteKind[static_cast<size_t>(b)] * 10 + PaletteDirection[static_cast<size_t>(b)]);
    return out;
}

// The palette button that shows the shape, or -1.
inline int SlotOf(int shape) {
    for (int b = 0; b < kPaletteSlots; ++b)
        if (PaletteKind[static_cast<size_t>(b)] * 10 + PaletteDirection[static_cast<size_t>(b)] == shape) return b;
    return -1;
}

// Types a code into the key box and confirms it with Enter.
inline void Type(const std::string& text) {
    KeyBoxTextSet(text);
    txtKey_KeyDown(13);
}

// Clicks the palette button of a shape; fails the test when the palette does not show it.
inline void Click(int shape) {
    const int b = SlotOf(shape);
    ASSERT_GE(b, 0) << "shape " << shape << " not on the palette";
    pnlPartsClick(b);
}

// A picture that holds nothing but one colour.
inline bool Blank(const PictureBox& p) {
    const uint32_t* px = p.Pixels();
    const int n = p.PixelWidth() * p.PixelHeight();
    for (int i = 1; i < n; ++i)
        if ((px[i] & 0xFFFFFF) != (px[0] & 0xFFFFFF)) return false;
    return true;
}

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(6); }
};

// One Oval set of the 3-D lane change type (2 straights, 8 curves, the lane change) and one Jr
// set (2 straights, 8 curves, the lane change and the wave), both laid from a straight along X,
// as shapes and as the codes typed into the key box: "21" the curve that turns clockwise.
inline const std::vector<std::string> kOvalKeys = {"1", "21", "21", "21", "21", "3", "21", "21", "21", "21", "1"};
inline const std::vector<std::string> kJrKeys = {"1", "21", "21", "3", "21", "21", "1", "21", "21", "51", "21", "21"};

}  // namespace palette_test
