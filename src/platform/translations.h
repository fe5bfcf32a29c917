#pragma once
// The toolkit's own texts (the file, colour and font dialogs, the standard buttons) in the
// program's language: Qt's Japanese translation, loaded whatever the machine's locale.

// Loads and installs the toolkit's Japanese translation once (an application object must
// exist). False when the translation file is not installed; the dialogs then stay in English.
bool ToolkitJapaneseInstall();
// Takes the translation out again (tests).
void ToolkitJapaneseRemove();
