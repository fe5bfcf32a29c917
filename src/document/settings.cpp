/*
 * Carries the program's settings between memory and a text file of "Key = value" lines. Loading
 * passes the lines through a table that pairs a key with a setter, then corrects the bars; saving
 * builds the lines from the same globals and window state. The first-run path writes a fixed set
 * of lines instead and puts matching values in memory. Load and first run also remember the file's
 * path, which a later save uses. The recent-file list is kept here as well, and its menu entries
 * are renewed in a separate step after a change.
 */
#include "document/settings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include "sheet/sheets.h"
#include "document/trim.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/textfile.h"
#include "platform/program_folders.h"
#include "rules/closure.h"

// A second copy of the window's place and size beside Korvan().Window. The reader fills both; a
// save refreshes this one from a normal window, so it still holds the normal place while the
// window is maximised.
int MainLeft = 0, MainTop = 0, MainWidth = 0, MainHeight = 0;
int ChildWindowState = 0;
int PartsButtonSize = 300;
std::string HeaderFontName, FooterFontName;
float HeaderFontSize = 10, FooterFontSize = 10;
std::string HeaderFontBold = "False", HeaderFontItalic = "False", FooterFontBold = "False",
            FooterFontItalic = "False";
// Shown is -1 and hidden is 0 for the three picture bars, unlike the bool in BarPlace. The writer
// takes any non-zero value as shown.
int ViewBarVisible = -1, ViewBarLeft = 0, ViewBarTop = 0;
int ListBarVisible = -1, ListBarLeft = 0, ListBarTop = 0;
int PaintBarVisible = -1, PaintBarLeft = 0, PaintBarTop = 0;
int GroupPartsCount = 0;
int SplashLeft = 0, SplashTop = 0;
std::string SettingsFile;
PrinterFontInfo PrinterDefaultFont;

namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }
// A stored "True"/"False" text: anything but "False" reads as true.
const char* StoredTrueFalse(const std::string& text) { return text == "False" ? "False" : "True"; }
std::string IntText(int v) { return std::to_string(v); }
int WholeTwips(double v) { return CLng(v); }

// The key texts made here must match those built in MakeSettingKeys letter for letter, or the
// bar's place is lost at the next start.
void BarLines(std::vector<std::string>& out, const char* name, const BarPlace& bar) {
    out.push_back(std::string(name) + " Visible = " + TrueFalse(bar.Visible));
    out.push_back(std::string(name) + " Left = " + CStr(static_cast<float>(bar.Left)));
    out.push_back(std::string(name) + " Top = " + CStr(static_cast<float>(bar.Top)));
}

void PictureBarLines(std::vector<std::string>& out, const char* name, int visible, int left, int top) {
    out.push_back(std::string(name) + " Visible = " + TrueFalse(visible != 0));
    out.push_back(std::string(name) + " Left = " + IntText(left));
    out.push_back(std::string(name) + " Top = " + IntText(top));
}

using Apply = std::function<void(const std::string&)>;
// One known key with its setter, which receives the text after " = " and does its own conversion
// and limiting.
struct SettingKey {
    std::string key;   // without the trailing blank
    Apply apply;
};

// Builds the reader's table. The setters keep references to the Korvan() state and to globals, so
// that object must live as long as the table. Keys are matched exactly: "Sacle Bar" is spelled
// alike here, in both writers and in the bar check of SettingsParse, and changing one place alone
// would cut the link to existing files.
std::vector<SettingKey> MakeSettingKeys() {
    KorvanState& k = Korvan();
    std::vector<SettingKey> keys;
    auto integer = [](const std::string& v) { return CLng(Val(v)); };
    keys.push_back({"Main Window State", [&k, integer](const std::string& v) {
                        int state = integer(v);
                        k.Window.WindowState = state == 2 ? 2 : 0;   // minimised (1) reads as normal
                    }});
    keys.push_back({"Left", [&k, integer](const std::string& v) {
                        k.Window.Left = std::max(0, integer(v));
                        MainLeft = k.Window.Left;
                    }});
    keys.push_back({"Top", [&k, integer](const std::string& v) {
                        k.Window.Top = std::max(0, integer(v));
                        MainTop = k.Window.Top;
                    }});
    // Too small a size is raised in both copies: a stored 5000 becomes 7920 in the window and in
    // MainWidth, which a save from a maximised window writes back.
    keys.push_back({"Width", [&k, integer](const std::string& v) {
                        k.Window.Width = std::max(kMainDesignWidth, integer(v));
                        MainWidth = k.Window.Width;
                    }});
    keys.push_back({"Height", [&k, integer](const std::string& v) {
                        k.Window.Height = std::max(kMainDesignHeight, integer(v));
                        MainHeight = k.Window.Height;
                    }});
    keys.push_back({"Child Windows State", [integer](const std::string& v) { ChildWindowState = integer(v); }});
    // The icon-size dialog offers 300 to 600 twips; a larger number in a damaged file would
    // ask for palette pictures of gigabytes.
    keys.push_back({"Button Size", [integer](const std::string& v) { PartsButtonSize = std::clamp(integer(v), 300, 600); }});
    // n is captured by value, so each setter keeps its own index after the loop has ended.
    for (size_t n = 0; n < 4; ++n) {
        keys.push_back({"File " + std::to_string(n + 1), [n](const std::string& v) { RecentFileName[n] = v; }});
    }
    // Limited while still a double, because converting a value beyond the range of float is
    // undefined: 1e40 is stored as 1e30.
    auto number = [](const std::string& v) {
        double d = Val(v);
        if (d > 1e30) d = 1e30;
        if (d < -1e30) d = -1e30;
        return static_cast<float>(d);
    };
    keys.push_back({"Header Font Name", [](const std::string& v) { HeaderFontName = v; }});
    keys.push_back({"Header Font Size", [number](const std::string& v) { HeaderFontSize = number(v); }});
    keys.push_back({"Header Font Bold", [](const std::string& v) { HeaderFontBold = StoredTrueFalse(v); }});
    keys.push_back({"Header Font Italic", [](const std::string& v) { HeaderFontItalic = StoredTrueFalse(v); }});
    keys.push_back({"Footer Font Name", [](const std::string& v) { FooterFontName = v; }});
    keys.push_back({"Footer Font Size", [number](const std::string& v) { FooterFontSize = number(v); }});
    keys.push_back({"Footer Font Bold", [](const std::string& v) { FooterFontBold = StoredTrueFalse(v); }});
    keys.push_back({"Footer Font Italic", [](const std::string& v) { FooterFontItalic = StoredTrueFalse(v); }});
    keys.push_back({"KorvanTD Directory", [](const std::string& v) { ProgramDirectory = v; }});
    // keys is used during the call alone, but the setters outlive it. They refer to the bar passed
    // in, not to a copy, so a read changes the real window state.
    auto bar = [&keys, integer](const char* name, BarPlace& place) {
        keys.push_back({std::string(name) + " Visible", [&place](const std::string& v) { place.Visible = v != "False"; }});
        keys.push_back({std::string(name) + " Left", [&place, integer](const std::string& v) { place.Left = integer(v); }});
        keys.push_back({std::string(name) + " Top", [&place, integer](const std::string& v) { place.Top = integer(v); }});
    };
    bar("Tool Bar", k.pctMain);
    bar("Sacle Bar", k.pctScale);
    bar("Parts Bar", k.pctJoint);
    bar("Key Bar", k.pctKey);
    auto pictureBar = [&keys, integer](const char* name, int& visible, int& left, int& top) {
        keys.push_back({std::string(name) + " Visible", [&visible](const std::string& v) { visible = v == "False" ? 0 : -1; }});
        keys.push_back({std::string(name) + " Left", [&left, integer](const std::string& v) { left = integer(v); }});
        keys.push_back({std::string(name) + " Top", [&top, integer](const std::string& v) { top = integer(v); }});
    };
    pictureBar("View Bar", ViewBarVisible, ViewBarLeft, ViewBarTop);
    pictureBar("List Bar", ListBarVisible, ListBarLeft, ListBarTop);
    pictureBar("Paint Bar", PaintBarVisible, PaintBarLeft, PaintBarTop);
    // Known to the reader, written by nothing, used nowhere.
    keys.push_back({"Pointer Bar Visible", [](const std::string&) {}});
    keys.push_back({"Pointer Bar Left", [](const std::string&) {}});
    keys.push_back({"Pointer Bar Top", [](const std::string&) {}});
    // SettingsLines puts out no such line, so the value is gone from the file after the next save.
    keys.push_back({"Group Parts Count", [integer](const std::string& v) { GroupPartsCount = integer(v); }});
    keys.push_back({"RangeX", [number](const std::string& v) { RangeX = number(v); }});
    keys.push_back({"RangeY", [number](const std::string& v) { RangeY = number(v); }});
    return keys;
}

}  // namespace

// The order is fixed for the file's sake; the reader finds its keys in any order. The call changes
// MainLeft to MainHeight before writing them, so it is more than a formatter.
std::vector<std::string> SettingsLines() {
    KorvanState& k = Korvan();
    std::vector<std::string> out;
    out.push_back("Version Number = 1.13");
    int state = k.Window.WindowState == 2 ? 2 : 0;
    out.push_back("Main Window State = " + IntText(state));
    // A minimised window (1) is written as state 0 but does not count as normal here, so its
    // current place is not taken over.
    const bool normal = k.Window.WindowState == 0;
    if (normal) {
        // A normal window writes where it stands and its size, so that a resize carries over;
        // a maximised one keeps the place and size read at start (its normal place).
        MainLeft = k.Window.Left;
        MainTop = k.Window.Top;
        MainWidth = k.Window.Width;
        MainHeight = k.Window.Height;
    }
    // A normal window is not saved left of the splash: with SplashLeft 600, a MainLeft of 450
    // becomes 600. The test against 0 comes second so that it also catches a negative splash
    // place. The top follows the same rule.
    if (normal && MainLeft < SplashLeft) MainLeft = SplashLeft;
    if (MainLeft < 0) MainLeft = 0;
    out.push_back("Left = " + IntText(MainLeft));
    if (normal && MainTop < SplashTop) MainTop = SplashTop;
    if (MainTop < 0) MainTop = 0;
    out.push_back("Top = " + IntText(MainTop));
    if (MainWidth < kMainDesignWidth) MainWidth = kMainDesignWidth;
    if (MainHeight < kMainDesignHeight) MainHeight = kMainDesignHeight;
    out.push_back("Width = " + IntText(MainWidth));
    out.push_back("Height = " + IntText(MainHeight));
    out.push_back("Child Windows State = " + IntText(ChildWindowState));
    out.push_back("Button Size = " + IntText(PartsButtonSize));
    for (size_t n = 0; n < 4; ++n) out.push_back("File " + std::to_string(n + 1) + " = " + RecentFileName[n]);
    out.push_back("Header Font Name = " + HeaderFontName);
    out.push_back("Header Font Size = " + CStr(HeaderFontSize));
    out.push_back(std::string("Header Font Bold = ") + StoredTrueFalse(HeaderFontBold));
    out.push_back(std::string("Header Font Italic = ") + StoredTrueFalse(HeaderFontItalic));
    out.push_back("Footer Font Name = " + FooterFontName);
    out.push_back("Footer Font Size = " + CStr(FooterFontSize));
    out.push_back(std::string("Footer Font Bold = ") + StoredTrueFalse(FooterFontBold));
    out.push_back(std::string("Footer Font Italic = ") + StoredTrueFalse(FooterFontItalic));
    out.push_back("KorvanTD Directory = " + ProgramDirectory);
    BarLines(out, "Tool Bar", k.pctMain);
    BarLines(out, "Sacle Bar", k.pctScale);
    BarLines(out, "Parts Bar", k.pctJoint);
    BarLines(out, "Key Bar", k.pctKey);
    PictureBarLines(out, "View Bar", ViewBarVisible, ViewBarLeft, ViewBarTop);
    PictureBarLines(out, "List Bar", ListBarVisible, ListBarLeft, ListBarTop);
    PictureBarLines(out, "Paint Bar", PaintBarVisible, PaintBarLeft, PaintBarTop);
    out.push_back("RangeX = " + CStr(RangeX));
    out.push_back("RangeY = " + CStr(RangeY));
    return out;
}

std::vector<std::string> SettingsDefaultLines(float left, float top) {
    const PrinterFontInfo& font = PrinterDefaultFont;
    // 7920 and 6150 repeat kMainDesignWidth and kMainDesignHeight as text; they have to change
    // together, since SettingsDefaultSave sets the window from the constants.
    std::vector<std::string> out = {
        "Version Number = 1.13",
        "Main Window State = 0",
        "Left = " + CStr(left),
        "Top = " + CStr(top),
        "Width = 7920",
        "Height = 6150",
        "Child Windows State = 0",
        "Button Size = 300",
        "File 1 = ",
        "File 2 = ",
        "File 3 = ",
        "File 4 = ",
    };
    for (const char* side : {"Header", "Footer"}) {
        out.push_back(std::string(side) + " Font Name = " + font.name);
        out.push_back(std::string(side) + " Font Size = " + CStr(font.size));
        out.push_back(std::string(side) + " Font Bold = " + TrueFalse(font.bold));
        out.push_back(std::string(side) + " Font Italic = " + TrueFalse(font.italic));
    }
    out.push_back("KorvanTD Directory = " + ProgramDirectory);
    // The picture bars have no lines here either; reading this file leaves their variables as they
    // were.
    for (const char* line : {"Tool Bar Visible = True", "Tool Bar Left = 30", "Tool Bar Top = 30",
                             "Sacle Bar Visible = True", "Sacle Bar Left = 30", "Sacle Bar Top = 465",
                             "Parts Bar Visible = True", "Parts Bar Left = 30", "Parts Bar Top = 900",
                             "RangeX = 0.5", "RangeY = 0.5"}) {
        out.push_back(line);
    }
    return out;
}

namespace {

// Whether the lines hold a Visible, Left or Top line of the bar of that settings name.
bool BarLinesRead(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        for (const char* field : {" Visible ", " Left ", " Top "})
            if (key == name + field) return true;
    }
    return false;
}

}  // namespace

// Works in three stages whose order matters: reset, apply the lines, then settle the bars by what
// was read. Unknown keys are ignored, and of two lines with the same key the later one holds. An
// empty list is valid and leaves the four floating bars shown.
void SettingsParse(const std::vector<std::string>& lines) {
    KorvanState& k = Korvan();
    // Just these values and the four bars start afresh. Fonts, recent files and the window's place
    // keep what memory held when their line is absent.
    PartsButtonSize = 300;
    RangeX = 0.5f;
    RangeY = 0.5f;
    GroupPartsCount = 0;
    for (BarPlace* bar : {&k.pctMain, &k.pctScale, &k.pctJoint, &k.pctKey}) {
        bar->Visible = false;
        bar->Left = 0;
        bar->Top = 0;
    }
    // Built at the first call and then reused, which relies on Korvan() handing out the same
    // object each time.
    static const std::vector<SettingKey> keys = MakeSettingKeys();
    for (const std::string& line : lines) {
        // The first '=' ends the key, so a path that contains '=' itself comes through whole.
        size_t eq = line.find('=');
        std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        if (key.empty() || key.back() != ' ') continue;   // every known key ends in its blank
        key.pop_back();
        for (const SettingKey& known : keys) {
            if (known.key == key) {
                // The value stands at the fixed column after the key, " = " and nothing else.
                size_t column = known.key.size() + 3;
                // "Left = 120" has a key of 4 characters, so the value starts at column 7. If an
                // editor has stripped the last blank from "File 1 = ", the line has 8 characters
                // and the column is 9; substr would throw there, hence the test.
                known.apply(column <= line.size() ? line.substr(column) : std::string());
                break;
            }
        }
    }
    // A bar of which the file holds no line at all (the first-run file has none for the key
    // bar) stands shown at its design place, rather than hidden at 0, 0 from the second run on;
    // the lines that are there hold as read, "False" included.
    const KorvanState design{};
    // The parts bar is left out because its Visible, still false when no line was read, triggers
    // the stacking below. One line is enough to count as read: "Key Bar Left = 30" alone leaves
    // that bar hidden at 30, 0.
    for (auto [name, place, designed] : {std::tuple{"Tool Bar", &k.pctMain, &design.pctMain},
                                         std::tuple{"Sacle Bar", &k.pctScale, &design.pctScale},
                                         std::tuple{"Key Bar", &k.pctKey, &design.pctKey}}) {
        if (BarLinesRead(lines, name)) continue;
        place->Visible = true;
        place->Left = designed->Left;
        place->Top = designed->Top;
    }
    // A hidden palette bar brings back all three bars, even where the file said "False" for them.
    // The tops are set downwards, as the parts bar's place is reckoned from the scale bar's new
    // one; the left edges stay as read.
    if (!k.pctJoint.Visible) {
        k.pctMain.Visible = k.pctScale.Visible = k.pctJoint.Visible = true;
        k.pctMain.Top = 2 * ScreenTwipsY;
        k.pctScale.Top = k.tlbMainTop + k.tlbMainHeight + 3 * ScreenTwipsY;
        k.pctJoint.Top = k.pctScale.Top + k.pctScale.Height + 3 * ScreenTwipsY;
    }
    // Set last, because both steps above may have changed which bars are shown.
    k.Menu("mnuToolButton").Checked = k.pctMain.Visible;
    k.Menu("mnuScaleBar").Checked = k.pctScale.Visible;
    k.Menu("mnuKey").Checked = k.pctKey.Visible;
}

void SettingsLoad(const std::string& folder) {
    // Remembered before the read, so a later save goes to this folder even when no file could be
    // read from it.
    SettingsFile = JoinPath(Trim(folder), kSettingsFileName);
    auto lines = ReadTextLines(SettingsFile);
    SettingsParse(lines ? *lines : std::vector<std::string>{});
    ControlsChanged();
}

// A failed write is reported but does not stop the rest: the session still starts with the
// first-run values.
void SettingsDefaultSave(const std::string& path) {
    SettingsFile = path;
    // Halves can occur: a screen 20475 twips wide gives 6277.5. The file line is made from that
    // value, while the window below takes a whole number.
    const float left = static_cast<float>((ScreenWidthTwips() - kMainDesignWidth) / 2.0);
    const float top = static_cast<float>((ScreenHeightTwips() - kMainDesignHeight) / 2.0);
    MakeParentFolder(path);
    TextFileResult r = WriteTextLines(path, SettingsDefaultLines(left, top));
    if (!r.ok) {
        MsgBox("設定ﾌｧｲﾙ " + path + " を作成できません｡\r" + r.error, MsgButtons::OK, MsgIcon::Exclamation);
    }
    KorvanState& k = Korvan();
    k.Window.WindowState = 0;
    k.Window.Left = WholeTwips(left);
    k.Window.Top = WholeTwips(top);
    k.Window.Width = kMainDesignWidth;
    k.Window.Height = kMainDesignHeight;
    ChildWindowState = 0;
    RecentFileName = {};
    const PrinterFontInfo& font = PrinterDefaultFont;
    HeaderFontName = FooterFontName = font.name;
    HeaderFontSize = FooterFontSize = font.size;
    HeaderFontBold = FooterFontBold = TrueFalse(font.bold);
    HeaderFontItalic = FooterFontItalic = TrueFalse(font.italic);
    RangeX = RangeY = 0.5f;
    PartsButtonSize = 300;
    ControlsChanged();
}

bool SettingsSave() {
    // The default path is stored, so later saves go to the same file.
    if (SettingsFile.empty()) SettingsFile = JoinPath(SettingsDefaultFolder(), kSettingsFileName);
    MakeParentFolder(SettingsFile);
    TextFileResult r = WriteTextLines(SettingsFile, SettingsLines());
    if (!r.ok) {
        MsgBox("設定ﾌｧｲﾙ " + SettingsFile + " を保存できません｡\r" + r.error, MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

// The list itself is replaced, not just the menu: with a missing second file, A, B, C, D becomes
// A, C, D and an empty entry, and the next save makes that lasting. An empty entry still gets a
// caption but is hidden.
void RecentFileMenuSet() {
    std::array<std::string, 4> kept{};
    size_t n = 0;
    for (const std::string& path : RecentFileName) {
        if (!Trim(path).empty() && FileExists(path)) kept[n++] = path;
    }
    RecentFileName = kept;
    KorvanState& k = Korvan();
    for (size_t i = 0; i < 4; ++i) {
        MenuEntry& entry = k.Menu("mnuReLoad" + std::to_string(i + 1));
        // Appended piece by piece: GCC 12's -O3 mistakes the string sum for an overlapping copy.
        std::string caption(1, '&');
        caption += std::to_string(i + 1);
        caption += ' ';
        caption += RecentFileName[i];
        entry.Caption = std::move(caption);
        entry.Visible = !Trim(RecentFileName[i]).empty();
    }
    ControlsChanged();
}

// From A, B, C, D, adding C gives C, A, B, D and adding E gives E, A, B, C. Paths are compared
// exactly, so another spelling of the same file takes an entry of its own. The menu follows at the
// next RecentFileMenuSet.
void RecentFileAdd(const std::string& path) {
    size_t found = RecentFileName.size() - 1;   // not found: the last entry is dropped
    for (size_t i = 0; i < RecentFileName.size(); ++i) {
        if (RecentFileName[i] == path) {
            found = i;
            break;
        }
    }
    // Runs from the back to the front so that an entry is copied before it is overwritten.
    for (size_t i = found; i > 0; --i) RecentFileName[i] = RecentFileName[i - 1];
    RecentFileName[0] = path;
}
