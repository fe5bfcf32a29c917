#pragma once
// The program's folders: the folder of the program and the files shipped with it, and the
// settings folder that stands in for the Windows folder (it holds the settings file and the
// colour file the program writes). No Qt here.
#include <string>

// Folder of the program and its data files (set at start; tests point it elsewhere).
extern std::string ProgramDirectory;

// The folder of the settings file: the XDG configuration folder & "/korvantd".
std::string SettingsDefaultFolder();
