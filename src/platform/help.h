#pragma once
// Help: the help file beside the program, opened with the desktop's viewer.
#include <string>

// Opens the contents of the named help file of the program folder; without such a file, says so.
void HelpContentsOpen(const std::string& fileName);
