#pragma once
// Three small option dialogs of the main window, each editing one setting on a working copy
// and storing it on OK: the course and maker names of the active sheet (NAMEFORM), the room
// size of the active sheet (ROOMFORM), and the program's closure tolerance (RANGEFORM).
#include <string>

#include "ui/option_dialog.h"

class QComboBox;

class NAMEFORM : public OptionDialog {
public:
    explicit NAMEFORM(QWidget* parent = nullptr);
    QLineEdit* txtName = nullptr;
    QLineEdit* txtMaker = nullptr;

protected:
    bool OkClick() override;
};

class ROOMFORM : public OptionDialog {
public:
    explicit ROOMFORM(QWidget* parent = nullptr);
    QComboBox* cobRoomWidth = nullptr;
    QComboBox* cobRoomHeight = nullptr;

    // The points and digits of the text, in their order, read as a number; 0 becomes 1.
    static float IntCheck(const std::string& text);
    // Leaving a box: its text becomes IntCheck of it as "##,##0.0" and " m".
    void cobRoom_LostFocus(QComboBox* box);

protected:
    bool OkClick() override;

private:
    bool focusTaken_ = false;   // a box has had the focus since the dialog opened
};

class RANGEFORM : public OptionDialog {
public:
    explicit RANGEFORM(QWidget* parent = nullptr);
    QLabel* lblInfo = nullptr;
    QLineEdit* txtRangeX = nullptr;
    QLineEdit* txtRangeY = nullptr;

protected:
    bool OkClick() override;

private:
    // True while one of the two boxes has the focus: only typing is filtered.
    bool boxFocused_ = false;
};

// The message when a room is too large for every editing scale.
inline constexpr const char* kRoomTooLargeText =
    "部屋の広さが大きすぎます｡\r各辺 113.7 m 以下の広さを入力して下さい｡";
