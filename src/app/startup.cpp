/*
 * Backs the program's start and end with folder lookup, temporary-file clean-up, process exit and
 * the maths behind the splash's course tiling. The course functions run in order: the parser fills
 * an OpeningCourse from text lines, the tiling turns its extent and scale into a grid, and the
 * record function shifts one part into a cell of that grid. They share no state, so each result
 * must be passed on to the next. The folder override and the exit handler are the only state kept
 * here.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "document/course_document.h"
#include "sheet/sheets.h"
#include "catalogue/record.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

bool StartOpenFlag = false;
bool ReactivateRedraw = false;
int SplashWaitMilliseconds = 3000;

namespace {

std::string g_installedFolder;
std::function<void(int)> g_exitHandler;

std::string ToStd(const QString& s) { return s.toStdString(); }

// Keys are matched up to the equals sign, including the blank before it. Parts may come in any
// order because each goes to its index; a repeated key overwrites the earlier value.
bool ParseKeyed(const std::vector<std::string>& lines, OpeningCourse& course) {
    std::vector<std::string> records(static_cast<size_t>(kMaxParts));
    bool haveScale = false, haveWidth = false, haveHeight = false;
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        // Skips the equals sign and the one character after it; a line ending at the sign gives an
        // empty value.
        const std::string value = eq + 2 <= line.size() ? line.substr(std::min(line.size(), eq + 2)) : std::string();
        if (const int index = CoursePartKeyIndex(key); index >= 0) {
            if (index < kMaxParts) records[static_cast<size_t>(index)] = value;
        } else if (key == "Editing Scale ") {
            course.scale = static_cast<float>(Val(value));
            haveScale = true;
        } else if (key == "Paper View Width ") {
            course.width = static_cast<float>(Val(value));
            haveWidth = true;
        } else if (key == "Paper View Height ") {
            course.height = static_cast<float>(Val(value));
            haveHeight = true;
        }
    }
    if (!haveScale || !haveWidth || !haveHeight) return false;
    // The list ends at the first gap: with parts 0, 1 and 3 present, only 0 and 1 are kept.
    for (const auto& r : records) {
        if (RecordEmpty(r)) break;
        course.records.push_back(r);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Folders

std::string InstalledProgramFolder() {
    // The override wins; setting it to an empty string brings the lookup back. Qt knows the
    // executable's folder only once the application object exists, so before that the working
    // directory stands in.
    if (!g_installedFolder.empty()) return g_installedFolder;
    if (QCoreApplication::instance()) return ToStd(QCoreApplication::applicationDirPath());
    return ToStd(QDir::currentPath());
}

void SetInstalledProgramFolder(const std::string& folder) { g_installedFolder = folder; }

bool ProgramExecutableExists(const std::string& folder) {
    if (folder.empty()) return false;
    return FileExists(JoinPath(folder, kProgramExecutable));
}

void ProgramExit(int code) {
    // With a handler installed this function returns, so code after a call to it can still run.
    if (g_exitHandler) {
        g_exitHandler(code);
        return;
    }
    // _Exit runs no destructors or atexit handlers and need not flush, so open C streams are
    // flushed first.
    std::fflush(nullptr);
    std::_Exit(code);
}

void SetProgramExitHandler(std::function<void(int)> handler) { g_exitHandler = std::move(handler); }

void TempFileDelete() {
    // The start's call makes the folder. Only the files this run wrote are deleted, and only in
    // its own folder: another's file put there, or whatever a link in the folder's place leads
    // to, stays.
    if (ProgramTempFolder().empty()) return;
    ProgramTempFilesDelete();
}

// ---------------------------------------------------------------------------------------------
// The opening course

bool OpeningCourseParse(const std::vector<std::string>& lines, OpeningCourse& course) {
    // Clears results of an earlier call. After a false return the course may still hold rejected
    // values, so check the result before using it.
    course = OpeningCourse{};
    if (lines.empty()) return false;
    bool ok = false;
    if (lines.size() > 1 && lines[1].find("[ Basic Data ]") != std::string::npos) {
        ok = ParseKeyed(lines, course);
    } else {
        const std::string& header = lines[0];
        // Both sides of the version test are floats, so a header reading 1.09 rounds the same way
        // and passes.
        const float version = header.size() > 39 ? static_cast<float>(Val(header.substr(39))) : 0.0f;
        // Header, 52 value lines, 1001 part lines, then the course width and height.
        if (version < 1.09f || lines.size() < 1 + 52 + 1001 + 2) return false;
        course.scale = static_cast<float>(Val(lines[8]));
        for (size_t k = 0; k < static_cast<size_t>(kMaxParts); ++k) {
            const std::string& r = lines[53 + k];
            if (RecordEmpty(r)) break;
            course.records.push_back(r);
        }
        course.width = static_cast<float>(Val(lines[1054]));
        course.height = static_cast<float>(Val(lines[1055]));
        ok = true;
    }
    if (!ok) return false;
    // A scale or extent that could reach a pixel as a division by zero, or that is no number at
    // all, leaves the splash without the course.
    if (!std::isfinite(course.scale) || course.scale <= 0 || course.scale > 100) return false;
    // A zero extent is accepted, since the tiling adds 2 to each side before dividing.
    if (!std::isfinite(course.width) || !std::isfinite(course.height) || course.width < 0 ||
        course.height < 0 || course.width > 1e6f || course.height > 1e6f)
        return false;
    return !course.records.empty();
}

OpeningTiling OpeningCourseTiling(const OpeningCourse& course, double screenWidthTwips,
                                  double screenHeightTwips) {
    OpeningTiling t;
    float s = course.scale;
    const float w = course.width * s;
    const float h = course.height * s;
    // For example, width 20 at scale 0.1 gives w = 2 and a cell of 4 * 576 = 2304; a screen of
    // 9600 then gives nx = 4, so five columns, the last running past the edge.
    const double cellW = (static_cast<double>(w) + 2) * 576;
    const double cellH = (static_cast<double>(h) + 2) * 576;
    int nx = 0, ny = 0;
    if (screenWidthTwips > cellW) {
        nx = static_cast<int>(std::floor(screenWidthTwips / cellW));
    } else {
        s = static_cast<float>(s * screenWidthTwips / cellW);
    }
    if (screenHeightTwips > cellH) {
        ny = static_cast<int>(std::floor(screenHeightTwips / cellH));
    } else {
        // Works on the scale the width may already have reduced, so the two reductions multiply.
        s = static_cast<float>(s * screenHeightTwips / cellH);
    }
    // If either axis does not fit, a single copy is drawn, as the counts were taken at the
    // unreduced scale.
    if (nx == 0 || ny == 0) nx = ny = 0;
    t.scale = s;
    t.columns = nx;
    t.rows = ny;
    return t;
}

std::string OpeningCourseRecord(const std::string& record, const OpeningCourse& course,
                                const OpeningTiling& tiling, int j, int i) {
    const float s = tiling.scale;
    const float w = course.width * course.scale;
    const float h = course.height * course.scale;
    // Dividing by s cancels the drawing scale: with w = 2, s = 0.1 and j = 1 the shift is 30 + 20
    // = 50, drawn as 5, one cell of 4 plus a margin of 1. The tiling's scale must not be zero.
    const float x = RecordX(record) + (2.0f * static_cast<float>(j) + 1) / s + w * static_cast<float>(j) / s;
    const float y = RecordY(record) + (2.0f * static_cast<float>(i) + 1) / s + h * static_cast<float>(i) / s;
    // Only the first five characters survive; the rest of the record is replaced by the new
    // coordinates.
    return record.substr(0, std::min<size_t>(5, record.size())) + CoordText(x) + CoordText(y);
}
