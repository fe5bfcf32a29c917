#include "catalogue/part_size.h"

#include <cstdlib>

#include "sheet/sheets.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "platform/program_folders.h"

std::array<std::array<std::array<float, kCircuits>, kSizeRows>, kSizeIndexes> PartsSize{};

namespace {

void DefaultAbort(int code) { std::exit(code); }
void (*g_abortHandler)(int) = DefaultAbort;

constexpr const char* kPartSizeFileName = "KORVANTD.PSZ";

}  // namespace

float PartSize(int index, int row, int circuit) {
    if (index < 0 || index >= kSizeIndexes || row < 0 || row >= kSizeRows || circuit < 0 || circuit >= kCircuits)
        return 0.0f;
    return PartsSize[static_cast<size_t>(index)][static_cast<size_t>(row)][static_cast<size_t>(circuit)];
}

bool PartsSizeEmpty() { return PartsSize[1][0][0] == 0.0f; }

void PartsSizeParse(const std::vector<std::string>& lines) {
    for (auto& byIndex : PartsSize)
        for (auto& byRow : byIndex) byRow.fill(0.0f);

    // A data line names its circuit and row by letter; a letter that is none of those keeps the
    // circuit or row of the data line before it.
    int circuit = 0;
    int row = 0;
    for (const std::string& line : lines) {
        if (line.empty() || (line[0] != 'P' && line[0] != 'p')) continue;
        if (line.size() >= 2) {
            switch (line[1]) {
            case 'O': case 'o': circuit = 0; break;
            case 'J': case 'j': circuit = 1; break;
            default: break;
            }
        }
        if (line.size() >= 3) {
            switch (line[2]) {
            case 'Z': case 'z': row = 0; break;
            case 'S': case 's': row = 1; break;
            case 'C': case 'c': row = 2; break;
            case 'B': case 'b': row = 3; break;
            case 'L': case 'l': row = 4; break;
            case 'W': case 'w': row = 5; break;
            case 'A': case 'a': row = 6; break;
            default: break;
            }
        }
        const std::string_view text(line);
        const std::string_view indexText = text.size() > 3 ? text.substr(3, 2) : std::string_view{};
        const std::string_view valueText = text.size() > 8 ? text.substr(8) : std::string_view{};
        const double index = RoundHalfEven(Val(indexText));
        // An index outside the table names no entry: the line is skipped.
        if (index < 0 || index >= kSizeIndexes) continue;
        PartsSize[static_cast<size_t>(index)][static_cast<size_t>(row)][static_cast<size_t>(circuit)] =
            static_cast<float>(Val(valueText));
    }
}

bool PartsSizeLoad() {
    const std::string shownPath = JoinPath(ProgramDirectory, kPartSizeFileName);
    const std::string path = FindFileNoCase(ProgramDirectory, kPartSizeFileName);
    if (path.empty()) {
        MsgBox("File : " + shownPath + "\r" + "が存在しないため起動できません。", MsgButtons::OK,
               MsgIcon::Exclamation, kAppTitle);
        ProgramAbort(1);
        return false;
    }
    std::string error;
    const auto lines = ReadTextLines(path, &error);
    if (!lines) {
        // Present but unreadable: the program cannot run without the sizes either.
        MsgBox("File : " + path + "\r" + "を読み込めないため起動できません。" + (error.empty() ? "" : "\r" + error),
               MsgButtons::OK, MsgIcon::Exclamation, kAppTitle);
        ProgramAbort(1);
        return false;
    }
    PartsSizeParse(*lines);
    bool anySize = false;
    for (const auto& byIndex : PartsSize)
        for (const auto& byRow : byIndex)
            for (float v : byRow) anySize = anySize || v != 0.0f;
    if (!anySize) {
        // Present but holding no size (empty, cut short, another file): every part would be
        // laid on top of the one before, so the program cannot run on it either.
        MsgBox("File : " + path + "\r" + "を読み込めないため起動できません。", MsgButtons::OK,
               MsgIcon::Exclamation, kAppTitle);
        ProgramAbort(1);
        return false;
    }
    return true;
}

void ProgramAbort(int code) { g_abortHandler(code); }

void SetProgramAbortHandler(void (*handler)(int)) { g_abortHandler = handler ? handler : DefaultAbort; }
