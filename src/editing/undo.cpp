/*
 * Keeps each sheet's saved chains as a stack laid out in a fixed row of levels, newest first, with
 * UndoDepth counting those in use. Saving pushes a copy of the chain and restoring pops one, and
 * both rotate only the levels in use. The store is sized and the depth clamped before any level is
 * touched.
 */
#include "editing/undo.h"

#include <algorithm>

#include "sheet/sheets.h"
#include "editing/edit_common.h"
#include "sheet/sheet_notice.h"

namespace {

void EnsureLevels(Sheet& sheet) {
    if (sheet.UndoParts.size() != static_cast<size_t>(kUndoLevels)) sheet.UndoParts.resize(kUndoLevels);
    sheet.UndoDepth = std::clamp(sheet.UndoDepth, 0, kUndoLevels);
}

void ClearChain(PartChain& chain) {
    for (auto& r : chain) r.clear();
}

}  // namespace

void UndoSave() {
    Sheet& sheet = ActiveSheet();
    EnsureLevels(sheet);
    auto& levels = sheet.UndoParts;
    // Only the levels in use move down one; when all fifty are in use the oldest falls away.
    const int moved = std::min(sheet.UndoDepth + 1, kUndoLevels);
    // With UndoDepth 3, moved is 4: unused level 3 comes to the front, levels 0 to 2 become 1 to
    // 3, and the copy below overwrites level 0.
    std::rotate(levels.begin(), levels.begin() + (moved - 1), levels.begin() + moved);
    levels[0] = sheet.CourseParts;
    sheet.UndoDepth = moved;
    SheetNotify(SheetNo, SheetChange::UndoState);
}

void UndoRestore() {
    Sheet& sheet = ActiveSheet();
    EnsureLevels(sheet);
    if (sheet.UndoDepth <= 0) {
        // Nothing older is kept: the command does nothing and stays disabled.
        SheetNotify(SheetNo, SheetChange::UndoState);
        return;
    }
    auto& levels = sheet.UndoParts;
    const int depth = sheet.UndoDepth;
    sheet.CourseParts = std::move(levels[0]);
    std::rotate(levels.begin(), levels.begin() + 1, levels.begin() + depth);
    // The level just emptied by the move now stands last in the used run; clearing it leaves no
    // records beyond the new depth.
    ClearChain(levels[static_cast<size_t>(depth - 1)]);
    sheet.UndoDepth = depth - 1;
    SheetNotify(SheetNo, SheetChange::Chain);
    SheetNotify(SheetNo, SheetChange::UndoState);
}

void SheetEditReset(int slot) {
    if (slot < 0 || slot >= kSheetSlots) return;
    Sheet& sheet = Sheets[static_cast<size_t>(slot)];
    EnsureLevels(sheet);
    for (auto& level : sheet.UndoParts) ClearChain(level);
    sheet.UndoDepth = 0;
    for (auto& flags : sheet.PartsSelect) flags.fill(false);
    sheet.PointX = -10;
    sheet.PointY = -10;
    sheet.InsertIndex = 0;
}
