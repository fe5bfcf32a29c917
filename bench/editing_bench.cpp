// The editing engine on long chains, each case with the redraw a user sees after it: the clear
// of the bench picture (the floor every redraw stands on), the redraw of a course, an insert
// after the first part (the whole chain placed again), an append to a long chain, an undo, a
// part change near the head, and a course document read and written. The edits run on two
// courses: a Jr loop that runs off the sheet (most of its parts drawn outside the picture) and
// the on-sheet course, every part on the sheet, as a user's largest course would be. One run
// gives every ratio the targets are stated in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "document/course_file.h"
#include "sheet/sheets.h"
#include "editing/parts_place.h"
#include "catalogue/record.h"
#include "catalogue/turning.h"
#include "editing/append.h"
#include "editing/chain_edit.h"
#include "editing/turn_change.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "view/course_redraw.h"
#include "view/sheet_view.h"

#include "on_sheet_course.h"

namespace {

// A Jr sheet at scale 1/10 on a 3.6 m by 2.7 m room, in Normal mode.
PictureBox& FreshSheet() {
    ResetAllSheets();
    SheetNo = 0;
    Sheet& s = Sheets[0];
    s.SheetUsed = true;
    s.CircuitType = 6;
    s.CourseScale = 0.1f;
    s.RoomWidth = 3.6f;
    s.RoomHeight = 2.7f;
    ActiveCircuit = 6;
    SetEditMode("Normal");
    PictureBox& pic = CoursePicture(0);
    pic.Resize(1382, 1037);
    return pic;
}

// The i-th part of a course that runs round a loop of two straights and eight curves again and
// again: the pending part, fitted to the last part. The loop does not close (each lap ends
// about a metre further right), so a long course runs off the sheet.
void ChoosePart(int i) {
    const int base = (i % 10) < 2 ? 110 : 260;
    const auto& chain = Sheets[0].CourseParts;
    const int n = ChainLength(chain);
    const int last = n > 0 ? RecordPartCode(chain[static_cast<size_t>(n - 1)]) : 0;
    const int t = PartsCodeTurn(base, PartsTurnAngle(last, base));
    PlaceKind = base / 100;
    PlaceDirection = (t != 0 ? t : base) / 10 % 10;
}

// Builds an n-part course without drawing it.
void BuildCourse(int n) {
    for (int i = 0; i < n; ++i) {
        ChoosePart(i);
        PartsPlace(false, true);
    }
}

// A fresh sheet holding an n-part course, drawn once.
PictureBox& SheetWithCourse(int n) {
    PictureBox& pic = FreshSheet();
    BuildCourse(n);
    CourseRedraw(pic, true);
    return pic;
}

// A course the edit cases run on: how a fresh sheet holding its first n parts is made (drawn
// once), and how its i-th part is chosen.
struct Course {
    PictureBox& (*make)(int n);
    void (*choose)(int i);
};
constexpr Course kOffSheet{SheetWithCourse, ChoosePart};
constexpr Course kOnSheet{OnSheetCourse, OnSheetChoosePart};

std::string BenchFile(int n) {
    return (std::filesystem::temp_directory_path() / ("korvan_bench_" + std::to_string(n) + ".KVL")).string();
}

void BM_PictureClear(benchmark::State& state) {
    PictureBox& pic = FreshSheet();
    for (auto _ : state) pic.Cls();
}

void Redraw(benchmark::State& state, const Course& course) {
    PictureBox& pic = course.make(static_cast<int>(state.range(0)));
    for (auto _ : state) CourseRedraw(pic, true);
}
void BM_CourseRedraw(benchmark::State& state) { Redraw(state, kOffSheet); }
void BM_OnSheetRedraw(benchmark::State& state) { Redraw(state, kOnSheet); }

// The on-sheet course the cases measure, checked: every part inside the sheet. The counters
// give the parts and those inside; a course with a part outside is reported as an error.
void BM_OnSheetCourse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    OnSheetCourse(n);
    int inside = 0;
    for (auto _ : state) benchmark::DoNotOptimize(inside = PartsInsideSheet());
    const int parts = ChainLength(Sheets[0].CourseParts);
    state.counters["parts"] = parts;
    state.counters["inside"] = inside;
    if (parts != n) state.SkipWithError("the on-sheet course is not laid whole");
    else if (inside != parts) state.SkipWithError("a part of the on-sheet course lies outside the sheet");
}

// Laying a whole course part by part, each with its redraw.
void BM_AppendParts(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FreshSheet();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& r : Sheets[0].CourseParts) r.clear();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            ChoosePart(i);
            PartsAdd(true);
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// One part appended behind an n-part course, its redraw included.
void AppendAtLength(benchmark::State& state, const Course& course) {
    const int n = static_cast<int>(state.range(0));
    course.make(n);
    for (auto _ : state) {
        state.PauseTiming();
        Sheets[0].CourseParts[static_cast<size_t>(n)].clear();
        course.choose(n);
        state.ResumeTiming();
        PartsAdd(true);
    }
}
void BM_AppendAtLength(benchmark::State& state) { AppendAtLength(state, kOffSheet); }
void BM_OnSheetAppend(benchmark::State& state) { AppendAtLength(state, kOnSheet); }

// An edit in Insert mode at the insertion point after part insertAfter, on the n-part course
// given back whole before every round: prepare() sets what the edit takes, edit() is timed.
template <class Prepare, class Edit>
void InsertModeEdit(benchmark::State& state, const Course& made, int insertAfter, Prepare prepare, Edit edit) {
    made.make(static_cast<int>(state.range(0)));
    const PartChain course = Sheets[0].CourseParts;
    SetEditMode("Insert");
    for (auto _ : state) {
        state.PauseTiming();
        Sheets[0].CourseParts = course;
        Sheets[0].InsertIndex = insertAfter;
        prepare();
        state.ResumeTiming();
        edit();
    }
}

// One part (a straight) inserted after the first, so every part behind it is placed again.
void InsertAtHead(benchmark::State& state, const Course& course) {
    InsertModeEdit(
        state, course, 0,
        [] {
            PlaceKind = 1;
            PlaceDirection = 1;
        },
        [] { PartsInsert(true); });
}
void BM_InsertAtHead(benchmark::State& state) { InsertAtHead(state, kOffSheet); }
void BM_OnSheetInsertAtHead(benchmark::State& state) { InsertAtHead(state, kOnSheet); }

void Undo(benchmark::State& state, const Course& course) {
    course.make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        UndoSave();
        state.ResumeTiming();
        UndoRestore();
    }
}
void BM_UndoRestore(benchmark::State& state) { Undo(state, kOffSheet); }
void BM_OnSheetUndo(benchmark::State& state) { Undo(state, kOnSheet); }

// The part change (right) of the second part in Insert mode: the part is exchanged and every
// part behind it placed again.
void PartChange(benchmark::State& state, const Course& course) {
    InsertModeEdit(
        state, course, 1,
        [] {
            Sheets[0].UndoDepth = 0;
            ChangeCycleState = 0;
        },
        [] { PartsChangeRight(); });
}
void BM_PartChange(benchmark::State& state) { PartChange(state, kOffSheet); }
void BM_OnSheetPartChange(benchmark::State& state) { PartChange(state, kOnSheet); }

// A current-format document of n parts read into the sheet, with its redraw.
void BM_CourseOpen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SheetWithCourse(n);
    const std::string path = BenchFile(n);
    if (!CourseWriteSheet(0, path)) {
        state.SkipWithError("the bench document could not be written");
        return;
    }
    ClearMsgBoxHistory();
    for (auto _ : state) {
        state.PauseTiming();
        Sheets[0].SheetChanged = false;
        state.ResumeTiming();
        CourseLoad(path);
    }
    if (!MsgBoxHistory().empty()) state.SkipWithError(MsgBoxHistory().front().text.c_str());
    else if (ChainLength(Sheets[0].CourseParts) != n) state.SkipWithError("the document did not read back whole");
    std::filesystem::remove(path);
}

// A current-format document of n parts written.
void BM_CourseSave(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SheetWithCourse(n);
    const std::string path = BenchFile(n);
    for (auto _ : state)
        if (!CourseWriteSheet(0, path)) state.SkipWithError("the bench document could not be written");
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_PictureClear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseRedraw)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertAtHead)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendAtLength)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRestore)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartChange)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseOpen)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendParts)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnSheetCourse)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnSheetRedraw)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnSheetInsertAtHead)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnSheetAppend)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnSheetUndo)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnSheetPartChange)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
