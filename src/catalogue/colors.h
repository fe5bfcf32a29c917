#pragma once
// The part colour table: for each colour set (0 screen, 1 print), part group (11..16 Oval,
// 61..66 Jr) and colour index (1 border colour, 2 parts colour 1, 3 parts colour 2) one colour
// 0x00BBGGRR, and the ground colour of the sheet pictures. Filled with built-in defaults at
// start, then entry by entry from the colour file "KORVANTD.COL" when there is one.
// No Qt here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/textfile.h"

inline constexpr int kColorSets = 2;
inline constexpr int kPartGroups = 12;
inline constexpr std::array<int, kPartGroups> kPartGroupList{11, 12, 13, 14, 15, 16, 61, 62, 63, 64, 65, 66};

// PartsColor[set][group place][colour index - 1]; the group place is PartGroupIndex(group).
using PartColorTable = std::array<std::array<std::array<Color, 3>, kPartGroups>, kColorSets>;
extern PartColorTable PartsColor;
// Ground of the sheet pictures.
extern Color SheetBackColor;

// Place of a part group in PartsColor (0..11), or -1 for any other number.
int PartGroupIndex(int partGroup);

// Sets SheetBackColor and every cell of PartsColor to the defaults.
void ColorDefaultSet();

// Stores one value: part group 0 the ground colour (whatever set and index), one of the twelve
// groups with index 1..3 and set 0 or 1 its cell; anything else stores nothing.
void ColorFileValueSet(int set, int partGroup, int colorIndex, int32_t value);

// One line of the colour file as the reader takes it apart.
struct ColorFileEntry {
    int set = 0;          // the set in force for this line
    int partGroup = 0;    // characters 2-3
    int colorIndex = 0;   // character 5
    int32_t value = 0;    // from character 9
};
// Reads one line: character 1 "C" or "P" changes the current set (any other keeps it); the
// entry is returned when the line holds one. A line holds no entry (and changes nothing, the
// set included) when characters 2-3 or the text from character 9 hold no number, or when the
// value is no colour 0 to &H00FFFFFF (refused as ColorTextRead refuses a typed one).
bool ColorFileLineRead(std::string_view line, int& currentSet, ColorFileEntry& entry);

// Applies the lines of a colour file to the table, in order (the current set starts at 0).
void ColorFileParse(const std::vector<std::string>& lines);

// Reads the colour file of the program folder (ProgramDirectory + "KORVANTD.COL", the name
// matched without regard to case) into the table. False when there is no such file or it
// cannot be read; the table is then as it was.
bool ColorFileLoad();
// The colour file to read: "KORVANTD.COL" (name matched without regard to case) in the settings
// folder, else in the program folder; empty when there is none.
std::string ColorFilePath();
// The same from a given path.
bool ColorFileLoadFrom(const std::string& path);

// The colours of a part group in a set; 0 for any other group or set.
Color BorderColorGet(int partGroup, int set);
Color Parts1ColorGet(int partGroup, int set);
Color Parts2ColorGet(int partGroup, int set);

// "&H", the eight upper-case hexadecimal digits of the 32-bit value and "&": 255 is
// "&H000000FF&", -1 eight F digits.
std::string HexText(int32_t color);

// Reads a colour typed into a box: the numeric reading of the text without blanks at either
// end, to the nearest whole number (halves to even). True for a colour 0 to &H00FFFFFF; a value
// with the highest bit set would name a window-system colour, which this program has none of,
// so it is refused like any other value outside that range. A text without a number reads as
// 0, black. "&H8080" (no "&" behind) is the 16-bit value -32640 and is refused; "&H8080&" is
// 32896.
bool ColorTextRead(std::string_view text, int32_t& color);

// The 73 lines of the colour file for the table as it stands: "B00_0 = " with the ground
// colour, then "C11_1 = " to "C66_3 = " with the screen set and "P11_1 = " to "P66_3 = " with
// the print set, each value the decimal text of the signed 32-bit cell.
std::vector<std::string> ColorFileLines();

// Writes the colour file into the settings folder (where ColorFilePath looks first), through a
// save file: a write that fails leaves the old file whole. path gets the file written to.
TextFileResult ColorFileSave(std::string& path);
