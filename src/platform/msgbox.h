#pragma once
// Message boxes and common dialogs in the program's style. One function each; tests install a
// scripted answerer so that no modal dialog ever blocks a test.
#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kAppTitle = "Korvane Track Drafterix for Win32";
// The title a box gets when its caller names none of its own: the program's name.
inline constexpr const char* kAppDefaultTitle = "KORVANTD";

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No, Retry };

// Shows a message box and returns the answer. title empty means kAppTitle.
MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::Exclamation, const std::string& title = {});

struct MsgBoxCall {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
};
// A scripted answerer: gets every call instead of a real dialog. Installing an empty function
// returns to real dialogs. The record of calls is kept for tests.
using MsgBoxScript = std::function<MsgAnswer(const MsgBoxCall&)>;
void SetMsgBoxScript(MsgBoxScript script);
const std::vector<MsgBoxCall>& MsgBoxHistory();
void ClearMsgBoxHistory();

// Common dialogs. Each returns empty (or false) when cancelled. Tests script them the same way.
struct FileDialogRequest {
    std::string title;
    std::string folder;
    std::string fileName;
    std::string filter;   // Qt filter text, e.g. "コースデータ (*.kvl *.KVL)"
    bool save = false;
};
using FileDialogScript = std::function<std::string(const FileDialogRequest&)>;
std::string FileDialog(const FileDialogRequest& request);
void SetFileDialogScript(FileDialogScript script);

// Folder picker; empty when cancelled.
using FolderDialogScript = std::function<std::string(const std::string& start)>;
std::string FolderDialog(const std::string& title, const std::string& start);
void SetFolderDialogScript(FolderDialogScript script);

// Colour picker on 0x00BBGGRR colours; returns false when cancelled.
using ColorDialogScript = std::function<bool(unsigned& color)>;
bool ColorDialog(unsigned& color);
void SetColorDialogScript(ColorDialogScript script);
