#pragma once
// The part-size table, read from the part-size file "KORVANTD.PSZ" in the program folder.
// No Qt here.
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kSizeIndexes = 13;   // 0..12
inline constexpr int kSizeRows = 7;       // 0 "Z", 1 "S", 2 "C", 3 "B", 4 "L", 5 "W", 6 "A"
inline constexpr int kCircuits = 2;       // 0 Oval, 1 Jr

// PartsSize[index][row][circuit], centimetres; 0 until the file is read.
extern std::array<std::array<std::array<float, kCircuits>, kSizeRows>, kSizeIndexes> PartsSize;

// Reads entry (index, row, circuit); 0 for any index outside the table.
float PartSize(int index, int row, int circuit);

// True while the table counts as not loaded (entry (1, 0) of the Oval column is 0).
bool PartsSizeEmpty();

// Reads the lines of a part-size file into the table (the table is cleared first). Pure.
void PartsSizeParse(const std::vector<std::string>& lines);

// Reads ProgramDirectory + "/KORVANTD.PSZ" (name matched without regard to case). When the file
// is missing it shows the program's message and ends the program (through ProgramAbort); the
// result is false then.
bool PartsSizeLoad();

// Ends the program after a fatal message. Tests replace it so that the test goes on.
void ProgramAbort(int code);
void SetProgramAbortHandler(void (*handler)(int));
