#pragma once
// The font dialog of the common-dialog layer. Tests install a script, so that no dialog ever
// waits for a person.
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
