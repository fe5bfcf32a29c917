#pragma once
// The font and print setup dialogs of the common-dialog layer. Tests install scripts, so that no
// dialog ever waits for a person.
#include <functional>
#include <string>

struct FontChoice {
    std::string name;
    float size = 12;      // points
    bool bold = false;
    bool italic = false;
};

// Shows the font dialog preset with the choice (printer and script fonts, as the program asks);
// true with the chosen font written back, false when it was cancelled (the choice unchanged).
bool FontDialog(FontChoice& font);
// A script answers in place of the dialog; an empty function returns to the real dialog.
using FontDialogScript = std::function<bool(FontChoice&)>;
void SetFontDialogScript(FontDialogScript script);

// Shows the print setup dialog; true when it was accepted. What is chosen there reaches none of
// the program's settings: the page setup keeps the sizes and qualities found at start.
bool PrintSetupDialog();
using PrintSetupDialogScript = std::function<bool()>;
void SetPrintSetupDialogScript(PrintSetupDialogScript script);
