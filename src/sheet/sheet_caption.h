#pragma once
// The caption of a sheet and the course name it shows ("ｺｰｽ名 [ " name " ]"). No Qt here.
#include <string>

// Sets the caption of a slot and raises the Caption notice (its window shows it).
void SheetCaptionSet(int slot, const std::string& caption);
// The course name a caption shows.
std::string SheetCaptionName(int slot);
// "ｺｰｽ名 [ " & name & " ]".
std::string SheetCaptionOf(const std::string& name);
