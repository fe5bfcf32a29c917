#pragma once
// The state of the main window's controls that the engine writes directly (status panels,
// tool-bar buttons, menu entries, combo-box texts). The engine and the tests work on this
// state; the main window shows it and keeps its Qt widgets in step whenever it changes.
// No Qt here.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class PictureBox;

struct StatusPanel {
    std::string Text;
    int Bevel = 0;     // 0 none, 1 inset, 2 raised
    bool Enabled = true;
    bool Visible = true;
};

struct ToolButton {
    int Value = 0;     // 1 while the button is down
    bool Enabled = true;
    bool Visible = true;
    std::string ToolTipText;
};

struct MenuEntry {
    bool Enabled = true;
    bool Checked = false;
    bool Visible = true;
    std::string Caption;
};

class StatusBarState {
public:
    StatusPanel& Panels(const std::string& key) { return panels_[key]; }
    const std::map<std::string, StatusPanel>& All() const { return panels_; }
private:
    std::map<std::string, StatusPanel> panels_;
};

class ToolBarState {
public:
    ToolButton& Buttons(const std::string& key) { return buttons_[key]; }
    const std::map<std::string, ToolButton>& All() const { return buttons_; }
    bool Visible = true;
private:
    std::map<std::string, ToolButton> buttons_;
};

class MenuState {
public:
    MenuEntry& operator()(const std::string& name) { return entries_[name]; }
    const std::map<std::string, MenuEntry>& All() const { return entries_; }
private:
    std::map<std::string, MenuEntry> entries_;
};

// A combo box as the engine sees it: its text, its list, its chosen index.
struct ComboState {
    std::string Text;
    std::vector<std::string> List;
    int ListIndex = -1;
    bool Enabled = true;
    void Clear() { List.clear(); ListIndex = -1; }
    void AddItem(const std::string& item) { List.push_back(item); }
};

// The key box as the engine sees it: its text (UTF-8), the caret, the longest text in characters.
struct KeyBoxState {
    std::string Text;
    int SelStart = 0;        // caret, in characters
    int MaxLength = 0;       // 0: no limit
    bool Enabled = true;
};

// Mouse pointers of a window: the default arrow and the window's own pointer picture.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerCustom = 99;

// A window's place as the settings keep it: window state 0 normal, 1 minimised, 2 maximised;
// position and size in twips.
struct WindowPlace {
    int WindowState = 0;
    int Left = 0;
    int Top = 0;
    int Width = 7920;
    int Height = 6150;
};

// A floating bar of the main window: shown or hidden, its place in the top dock (twips), and its
// height as the window lays it out.
struct BarPlace {
    bool Visible = true;
    int Left = 0;
    int Top = 0;
    int Height = 0;
};

// Everything of the main window KORVAN that the engine reads or writes.
struct KorvanState {
    // The main window itself and its four floating bars: the tool bar (holding tlbMain), the
    // size bar, the palette bar and the key bar, in their designed places.
    WindowPlace Window;
    BarPlace pctMain{true, 30, 30, 390};
    BarPlace pctScale{true, 30, 465, 390};
    BarPlace pctJoint{true, 60, 900, 390};
    BarPlace pctKey{true, 6360, 480, 390};
    // tlbMain's top and height inside its bar (the settings stack the bars from them).
    int tlbMainTop = 0;
    int tlbMainHeight = 390;

    StatusBarState stbInfo;
    ToolBarState tlbMain;
    ToolBarState tlbEditMode;
    ToolBarState tlbKey;
    MenuState Menu;
    ComboState cobScale;
    ComboState cobRoomWidth;
    ComboState cobRoomHeight;
    // The two-character key box of the key bar.
    KeyBoxState txtKey{{}, 0, 2, true};
    // The main window's mouse pointer (kPointerDefault or kPointerCustom, by the edit mode).
    int MousePointer = kPointerDefault;
    // Caption of the running-distance label of the course information dialog.
    std::string lblRaning;
    // The ten rows of the parts-count bar (picture boxes owned here, shown by the window).
    std::array<std::shared_ptr<PictureBox>, 10> pctPartsListText;
    std::array<bool, 10> pctPartsListVisible{};
    // The remove button's picture on the palette bar (PartsButtonSize square; made on first use).
    std::shared_ptr<PictureBox> pctRemove;
};

KorvanState& Korvan();

// The main window installs a handler that brings its widgets in step with KorvanState;
// engine code calls ControlsChanged() after it has written the state.
void SetControlsChangedHandler(std::function<void()> handler);
void ControlsChanged();
