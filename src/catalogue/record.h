#pragma once
// The part record: 21 characters per part (circuit, kind, direction, end and tier digits, then
// the anchor's X and Y in cm, 8 characters each), the numbers read out of it, and the entry and
// exit headings of the 72 part codes. No Qt here.
//
// Every read is a numeric conversion of the characters named (Val): leading blanks skipped, a
// field beyond the end of a shorter text or without a number reads as 0.
#include <array>
#include <string>
#include <string_view>

inline constexpr int kRecordLength = 21;

int RecordCircuitDigit(std::string_view record);  // character 1: 1 Oval, 6 Jr
int RecordKind(std::string_view record);          // character 2: 1..6
int RecordDirection(std::string_view record);     // character 3: 1..8
int RecordEndFlag(std::string_view record);       // character 4: 0 or 1
int RecordTier(std::string_view record);          // character 5: 0..9
int RecordPartGroup(std::string_view record);     // characters 1-2: 11..16, 61..66
int RecordDrawCode(std::string_view record);      // characters 2-3: 11..68
int RecordPartCode(std::string_view record);      // characters 2-4: 110..681
int RecordHead(std::string_view record);          // characters 1-5
float RecordX(std::string_view record);           // characters 6-13
float RecordY(std::string_view record);           // characters 14-21

// Every number a drawing of a record needs, read once: the same values as the single reads.
struct RecordNumbers {
    int partGroup = 0;
    int drawCode = 0;
    int circuitIndex = 0;
    int tier = 0;
    float x = 0;
    float y = 0;
};
RecordNumbers ReadRecordNumbers(std::string_view record);

// Circuit index: 0 for circuit digit 1 (Oval), 1 for 6 (Jr); any other digit gives 0.
int CircuitIndex(int circuitDigit);
int RecordCircuitIndex(std::string_view record);

// A coordinate as the record holds it: "00000.00", or "0000.00" when that is longer than 8
// characters (negative values). A value that rounds to zero is "00000.00".
std::string CoordText(float value);

// Coordinates as whole hundredths of a centimetre. Between kCoordExactLow and kCoordExactHigh
// a field as CoordText writes it reads back exactly, and CoordText of the single-precision
// difference of two such values is the field of their exact difference: a single's step there
// is under 0.001 cm, far inside the half hundredth the field rounds to (the negative side ends
// where the field does, at -9999.99).
inline constexpr long long kCoordExactHigh = 1638399;
inline constexpr long long kCoordExactLow = -999999;
// The hundredths of the 8-character field at offset `at` ("00123.45", "-0012.30"), when it is
// written as CoordText writes it and lies within the exact range; false otherwise.
bool CoordFieldHundredths(std::string_view record, size_t at, long long& hundredths);
// Writes the field CoordText gives a value of `hundredths` (within the exact range) at offset
// `at` of a record of 21 characters.
void WriteCoordField(std::string& record, size_t at, long long hundredths);

// The complete record of the given digits and anchor.
std::string MakeRecord(int circuitDigit, int kind, int direction, int endFlag, int tier, float x, float y);

// The 72 part codes (kind x 100 + direction x 10 + end), ascending.
const std::array<int, 72>& AllPartCodes();
bool IsPartCode(int code);
// The 36 draw codes, ascending.
const std::array<int, 36>& AllDrawCodes();
bool IsDrawCode(int code);

// Entry and exit headings of a part code, in degrees (0 = +X, 90 = -Y, counter-clockwise on the
// screen); -1 for a code that is none of the 72.
int EntryHeading(int partCode);
int ExitHeading(int partCode);
