#pragma once
// The settings file "KORVANTD.INI" in the settings folder (the XDG configuration folder of the
// program): the main window's state and place, the floating bars, the palette button size, the
// four recent files, the default header and footer fonts, the program folder and the closure
// tolerance. The lines are made and read by pure functions; SettingsLoad, SettingsDefaultSave
// and SettingsSave are the file steps.
#include <string>
#include <vector>

inline constexpr const char* kSettingsFileName = "KORVANTD.INI";

// Settings kept in memory while the program runs (written back only by SettingsSave).
extern int MainLeft, MainTop, MainWidth, MainHeight;   // twips
extern int ChildWindowState;
extern int PartsButtonSize;                             // twips
extern std::string HeaderFontName, FooterFontName;
extern float HeaderFontSize, FooterFontSize;
extern std::string HeaderFontBold, HeaderFontItalic, FooterFontBold, FooterFontItalic;   // "True"/"False"
extern int ViewBarVisible, ViewBarLeft, ViewBarTop;     // picture-window bars (Visible non-zero = shown)
extern int ListBarVisible, ListBarLeft, ListBarTop;
extern int PaintBarVisible, PaintBarLeft, PaintBarTop;
extern int GroupPartsCount;                             // read, not used
extern int SplashLeft, SplashTop;                       // where the splash stood when last minimised (twips)
// The path of the settings file in use: set by SettingsLoad and SettingsDefaultSave, used by
// SettingsSave (the default path when empty).
extern std::string SettingsFile;

// The printer's default font, which the first-run file takes for the header and footer.
struct PrinterFontInfo {
    std::string name = "IPAGothic";
    float size = 10;
    bool bold = false;
    bool italic = false;
};
extern PrinterFontInfo PrinterDefaultFont;

// The main window's designed size (twips).
inline constexpr int kMainDesignWidth = 7920;
inline constexpr int kMainDesignHeight = 6150;


// The 44 lines SettingsSave writes, made from memory and the main window's state
// (Korvan().Window and the bars). Also applies the Left/Top/Width/Height rules to
// MainLeft..MainHeight, as the save does.
std::vector<std::string> SettingsLines();
// The first-run file's 32 lines with the main window centred at left, top.
std::vector<std::string> SettingsDefaultLines(float left, float top);
// Applies the lines of a settings file to memory and to the main window's state, then sets the
// bars (stacking them when the palette bar was not read as shown). Pure.
void SettingsParse(const std::vector<std::string>& lines);

// Reads folder (trimmed) & "/KORVANTD.INI" and applies it. A file that cannot be read leaves the
// defaults of the reader.
void SettingsLoad(const std::string& folder);
// Writes the first-run file at path and sets the first-run defaults in memory.
void SettingsDefaultSave(const std::string& path);
// Writes the whole settings file at SettingsFile. False (after a message) when it failed; the
// old file is then whole.
bool SettingsSave();

// Drops recent files that no longer exist (the others move to the front in order) and sets the
// four recent-file menu entries "mnuReLoad1".."mnuReLoad4" (caption "&n " & path, shown only
// for a path that is not blank).
void RecentFileMenuSet();
// Puts path at the head of the recent files (a path already in the list moves up).
void RecentFileAdd(const std::string& path);
