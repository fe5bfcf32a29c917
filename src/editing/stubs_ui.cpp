// Placeholder for the scale list until it lands (editing/scale_list.cpp). Delete this file in
// the commit that adds it.
#include "app/sheets.h"
#include "editing/scale_list.h"
#include "platform/controls.h"
#include "platform/numbers.h"

std::array<float, 20> ScaleList{};

std::string ScaleMenuName(int entry) { return "mnuScale(" + std::to_string(entry) + ")"; }
void ScaleListInit() {
    Korvan().cobScale.Clear();
    Korvan().cobRoomWidth.Clear();
    Korvan().cobRoomHeight.Clear();
    for (int i = 0; i < kScaleEntries; ++i) {
        ScaleList[static_cast<size_t>(i)] = 1.0f / static_cast<float>(i + 5);
        Korvan().cobScale.AddItem("1/" + std::to_string(i + 5));
        Korvan().Menu(ScaleMenuName(i)).Caption = "1/" + std::to_string(i + 5);
    }
    for (int i = 1; i <= 30; ++i) {
        const std::string text = Format(static_cast<float>(i * 9) / 10.0f, "0.0") + " m";
        Korvan().cobRoomWidth.AddItem(text);
        Korvan().cobRoomHeight.AddItem(text);
    }
}
void ScaleListSet() {}
