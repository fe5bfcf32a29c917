/*
 * Lays the on-sheet course on sheet 0 and counts the parts inside the room. The sheet, its room
 * and its scale are set before the first part; each part then passes from the chooser to
 * PartsPlace through the globals PlaceKind and PlaceDirection.
 */
#include "on_sheet_course.h"

#include <string>

#include "catalogue/record.h"
#include "editing/parts_place.h"
#include "editing/scale_list.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "rules/measurement.h"
#include "sheet/sheets.h"
#include "support/standard_courses.h"
#include "view/course_redraw.h"
#include "view/sheet_view.h"

void SetEditMode(const char* mode) {
    KorvanState& k = Korvan();
    // One button at most ends up pressed; a name outside the three releases them all.
    for (const char* key : {"Normal", "Edit", "Insert"}) k.tlbEditMode.Buttons(key).Value = std::string(key) == mode;
}

void OnSheetChoosePart(int i) {
    const auto& set = korvan_test::kOvalStandardSet;
    // The index wraps, so part set.size() is the layout's first part again and starts the next
    // lap.
    const auto& [kind, direction] = set[static_cast<size_t>(i) % set.size()];
    PlaceKind = kind;
    PlaceDirection = direction;
}

PictureBox& OnSheetCourse(int n) {
    ResetAllSheets();
    SheetNo = 0;
    Sheet& s = Sheets[0];
    s.SheetUsed = true;
    s.CircuitType = 1;
    ActiveCircuit = 1;
    s.RoomWidth = 3.6f;
    s.RoomHeight = 2.7f;
    // What a new sheet starts from; the scale list brings it to the largest scale the room
    // allows and sizes the course picture for it.
    s.CourseScale = 0.1f;
    ScaleListInit();
    ScaleListSet();
    // The insert cases leave the tool bar in Insert mode, so Normal is set before parts are
    // placed.
    SetEditMode("Normal");
    for (int i = 0; i < n; ++i) {
        OnSheetChoosePart(i);
        PartsPlace(false, true);
    }
    PictureBox& pic = CoursePicture(0);
    CourseRedraw(pic, true);
    return pic;
}

int PartsInsideSheet() {
    if (SheetNo < 0 || SheetNo >= kMaxSheets) return 0;
    const Sheet& s = Sheets[static_cast<size_t>(SheetNo)];
    const float roomWidth = s.RoomWidth * 100, roomHeight = s.RoomHeight * 100;
    int inside = 0;
    for (int i = 0; i < ChainLength(s.CourseParts); ++i) {
        const std::string& record = s.CourseParts[static_cast<size_t>(i)];
        const float x = RecordX(record), y = RecordY(record);
        const PartExtent box = PartBoxSize(record);
        // A box touching the edge counts: x 350 with width 10 fits a 3.6 m room, as 360 <= 360.
        if (x >= 0 && y >= 0 && x + box.w <= roomWidth && y + box.h <= roomHeight) ++inside;
    }
    return inside;
}
