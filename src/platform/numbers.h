#pragma once
// The number rules the program relies on: rounding, whole-number parts, reading a number out of
// a text, the Format masks and the shortest number text. No Qt here.
//
// Rounding a measure to a whole number (CInt, CLng, pixel places) takes the nearest integer, an
// exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
//
// Format masks: a single-precision value is first written as its shortest decimal text at 7
// significant digits (as "%.7g" does; 15 for a double), and the mask then rounds that decimal
// text, an exact half going away from zero. So 1.035f shows "1.04" with "0.00" and 12.125f shows
// "12.13", although neither is exactly representable. A value that rounds to zero never shows a
// minus sign.
#include <cstdint>
#include <string>
#include <string_view>

// Nearest integer, half to even. Values beyond the range of the result are clamped.
int32_t CLng(double v);
int16_t CInt(double v);
// Half to even as a double (no range limit).
double RoundHalfEven(double v);

// Int: the greatest integer not above v (floor), as a double.
double Int(double v);
// Fix: the integer part toward zero.
double Fix(double v);

// Val: skips leading blanks (spaces, tabs, line feeds), reads an optional sign, digits, an
// optional point and digits, an optional exponent (E or D), or the &H / &O forms; stops at the
// first character that cannot continue the number (a blank after the sign or inside the digits
// ends it: "96      3" reads 96); 0 when there is no number.
double Val(std::string_view text);

// Format(value, mask) for the numeric masks the program uses: "0", "00", "000", "00000.00",
// "0000.00", "0.0", "0.00", "##0.0", "#0.00", "#,##0" and the like: '0' a digit always shown,
// '#' a digit shown only when significant, '.' the decimal point, ',' thousands grouping.
std::string Format(float value, std::string_view mask);
std::string Format(double value, std::string_view mask);
std::string Format(int value, std::string_view mask);

// Str / CStr text of a number: the shortest text that reads back as the same value at 7
// significant digits for float, 15 for double; Str puts a blank before a non-negative number,
// CStr does not. No exponent below 1e15 for double, 1e7 for float. A number below 1 keeps its
// leading zero ("0.5", never ".5"), which every reader of the program's files takes.
std::string Str(double value);
std::string Str(float value);
std::string CStr(double value);
std::string CStr(float value);

// Day serials: days since 1899-12-30, the fraction the time of day.
double DateSerialNow();
// "yyyy/mm/dd hh:nn:ss" text of a day serial and back (0 reads as "").
std::string DateSerialText(double serial);
double DateSerialFromText(std::string_view text, bool* ok = nullptr);
