// The editing engine on long chains: laying parts one by one, an insert that places the whole
// chain again, the redraw of a course and an undo.
#include <benchmark/benchmark.h>

#include "sheet/sheets.h"
#include "catalogue/placement.h"
#include "catalogue/turning.h"
#include "catalogue/record.h"
#include "editing/append.h"
#include "editing/chain_edit.h"
#include "editing/undo.h"
#include "platform/controls.h"
#include "platform/picture.h"
#include "view/course_redraw.h"
#include "view/sheet_view.h"
#include "editing/parts_place.h"

namespace {

// A Jr sheet at scale 1/10 on a 3.6 m by 2.7 m room, in Normal mode.
PictureBox& FreshSheet() {
    ResetAllSheets();
    SheetNo = 0;
    Sheet& s = Sheets[0];
    s.SheetUsed = true;
    s.CircuitType = 6;
    s.CourseScale = 0.1f;
    ActiveCircuit = 6;
    KorvanState& k = Korvan();
    k.tlbEditMode.Buttons("Normal").Value = 1;
    k.tlbEditMode.Buttons("Edit").Value = 0;
    k.tlbEditMode.Buttons("Insert").Value = 0;
    PictureBox& pic = CoursePicture(0);
    pic.Resize(1382, 1037);
    return pic;
}

// The i-th part of a course that runs round a loop of two straights and eight curves again and
// again, so that it stays on the sheet however long it grows: the pending part, fitted to the
// last part.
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

void BM_InsertAtHead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FreshSheet();
    BuildCourse(n);
    const PartChain course = Sheets[0].CourseParts;
    Korvan().tlbEditMode.Buttons("Normal").Value = 0;
    Korvan().tlbEditMode.Buttons("Insert").Value = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Sheets[0].CourseParts = course;
        Sheets[0].InsertIndex = 0;
        PlaceKind = 1;
        PlaceDirection = 1;
        state.ResumeTiming();
        PartsInsert(true);  // every part behind the first is placed again
    }
}

void BM_CourseRedraw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PictureBox& pic = FreshSheet();
    BuildCourse(n);
    for (auto _ : state) CourseRedraw(pic, true);
}

void BM_UndoRestore(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FreshSheet();
    BuildCourse(n);
    for (auto _ : state) {
        state.PauseTiming();
        UndoSave();
        state.ResumeTiming();
        UndoRestore();
    }
}

}  // namespace

BENCHMARK(BM_AppendParts)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertAtHead)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseRedraw)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRestore)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
