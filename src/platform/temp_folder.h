#pragma once
// The private folder of this run for temporary files: made on first use with a name no other
// running program can take, so that two programs never share or delete each other's files, and
// removed at the end. Nothing outside it is ever deleted.
#include <string>

// The folder's path; empty when it cannot be made (the steps that need it then refuse).
std::string ProgramTempFolder();
// Removes the private temporary folder with what is left in it.
void ProgramTempFolderRemove();
