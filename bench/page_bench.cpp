// The page picture of the 1000-part on-sheet course: the page drawn as a key of the picture
// window draws it, at A4 and zoom 1 and at A3 and zoom 2; the picture command from the main
// window's command to the page ready, at A4 and zoom 1 with no window shown; and one paint of
// an 800 x 600 area of the page as the picture window's page box is exposed. The page picture is
// shown by a page box of its own, as the window's is, so every change reaches a view.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/colors.h"
#include "picture/page_render.h"
#include "picture/picture_data.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "picture/picture_window.h"
#include "platform/picture.h"
#include "platform/picture_view.h"
#include "platform/temp_folder.h"
#include "sheet/sheets.h"

#include "on_sheet_course.h"

namespace {

constexpr int kCourseParts = 1000;
constexpr int kA4 = 9, kA3 = 8;

// The page box of the picture window: a view over the page picture, never shown.
PictureView& PageBox() {
    static std::unique_ptr<PictureView> view;
    if (!view) view = std::make_unique<PictureView>(&PagePicture());
    return *view;
}

// The picture window's keys as it loads: header and footer off, the screen colours, no margin
// boxes.
void WindowKeysAtLoad() {
    PictureWindowState& window = PictureWindow();
    window.tlbPaint.Buttons("Header").Value = 0;
    window.tlbPaint.Buttons("Footer").Value = 0;
    ColorKeysSet(0);
    window.MarginBoxesVisible = false;
}

// A run's picture history with no picture made yet, and no picture file left.
void NoPictureYet() {
    PictureHistoryModel().Clear();
    PictureFileCount = 0;
    std::error_code ec;
    const std::string folder = ProgramTempFolder();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind("~KVL", 0) == 0) std::filesystem::remove(entry.path(), ec);
}

// Sheet 0 holding the on-sheet course on the given paper, as a sheet window the picture command
// is given from.
void CourseSheet(int paper) {
    OnSheetCourse(kCourseParts);
    ColorDefaultSet();
    Sheet& s = Sheets[0];
    s.SheetSerial = NewSheetSerial();
    s.Caption = "ｺｰｽ名 [ ﾍﾞﾝﾁ ]";
    s.CourseTitle = "ﾍﾞﾝﾁ";
    s.PaperSize = paper;
    PageBox();
    WindowKeysAtLoad();
    NoPictureYet();
}

// The page the window shows once the picture command has given it the picture: the window's
// own step after its layout, which draws the page when it does not show it yet.
void WindowShowsPage() { PagePictureRefresh(); }

// The main window's picture command up to the page ready, with no window shown: the new
// picture written and entered in the history, its file read into the page slot, the page the
// window shows.
bool PictureCommand() {
    const std::string path = PictureNew(0);
    if (path.empty()) return false;
    PictureDataLoad(path);
    WindowShowsPage();
    return true;
}

// The page picture of the on-sheet course on the given paper at the given zoom, sized and drawn.
bool CoursePage(benchmark::State& state, int paper, float zoom) {
    CourseSheet(paper);
    if (!PictureCommand()) {
        state.SkipWithError("the picture could not be made");
        return false;
    }
    PreviewZoom = zoom;
    PaperViewSize();
    PageBox().resize(PagePicture().PixelWidth(), PagePicture().PixelHeight());
    WindowShowsPage();
    state.counters["width"] = PagePicture().PixelWidth();
    state.counters["height"] = PagePicture().PixelHeight();
    return true;
}

// One drawing of the page, as the redraw command and every key of the picture window make it.
void PageRedraw(benchmark::State& state, int paper, float zoom) {
    if (!CoursePage(state, paper, zoom)) return;
    for (auto _ : state) {
        PageBox().resize(PagePicture().PixelWidth(), PagePicture().PixelHeight());
        PagePictureDraw(PagePicture(), 1, 0, "", kPageSlot);
    }
}

void BM_PageRedraw_A4Zoom1(benchmark::State& state) { PageRedraw(state, kA4, 1); }
void BM_PageRedraw_A3Zoom2(benchmark::State& state) { PageRedraw(state, kA3, 2); }

void BM_PictureCommand(benchmark::State& state) {
    CourseSheet(kA4);
    for (auto _ : state) {
        state.PauseTiming();
        NoPictureYet();
        state.ResumeTiming();
        if (!PictureCommand()) {
            state.SkipWithError("the picture could not be made");
            return;
        }
    }
    NoPictureYet();
}

// One paint of the page box with an 800 x 600 area of the page exposed, in the middle of the
// page.
void PageViewPaint(benchmark::State& state, int paper, float zoom) {
    if (!CoursePage(state, paper, zoom)) return;
    PictureView& view = PageBox();
    const QRect exposed(view.width() / 2 - 400, view.height() / 2 - 300, 800, 600);
    QImage screen(exposed.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&screen, QPoint(), QRegion(exposed), QWidget::DrawChildren);
        benchmark::DoNotOptimize(screen.constBits());
    }
}

void BM_PageViewPaint_A4Zoom1(benchmark::State& state) { PageViewPaint(state, kA4, 1); }
void BM_PageViewPaint_A3Zoom2(benchmark::State& state) { PageViewPaint(state, kA3, 2); }

}  // namespace

BENCHMARK(BM_PageRedraw_A4Zoom1)->Name("BM_PageRedraw/A4Zoom1")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageRedraw_A3Zoom2)->Name("BM_PageRedraw/A3Zoom2")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageViewPaint_A4Zoom1)->Name("BM_PageViewPaint/A4Zoom1")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageViewPaint_A3Zoom2)->Name("BM_PageViewPaint/A3Zoom2")->Unit(benchmark::kMillisecond);
