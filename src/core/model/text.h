// Text and number rules of the roster: Windows-1252 casing, blank trimming,
// halves-to-even rounding, the lenient and the strict number readings, and
// the "00" and "00.0" formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grv {

char Upper_Char(char c); // Windows-1252 rules, never the C locale's
char Lower_Char(char c);
std::string Upper_Case(std::string_view text);
std::string Lower_Case(std::string_view text);

// The order of every sorted list: without regard to case (the code page's
// rules), ties broken by the exact text. Negative, zero or positive.
int Compare_Sort_Texts(std::string_view a, std::string_view b);

// Remove blanks (0x20 only) at both ends / at the left / at the right.
std::string Trim_Blanks(std::string_view text);
std::string Trim_Left_Blanks(std::string_view text);
std::string Trim_Right_Blanks(std::string_view text);

// Nearest integer, halves to even (62.5 -> 62, 63.5 -> 64).
double Round_Half_Even(double value);

// The leading decimal number of a text: blanks are skipped, reading stops at
// the first character that cannot continue the number ("12abc" -> 12, "abc" -> 0).
// The decimal point is "." in every locale; a number too large for a double
// gives the largest double of its sign ("1e400"), one too near zero gives 0.
double Leading_Number(std::string_view text);

// The whole text as a 16-bit integer, rounded halves to even ("2.5" -> 2);
// empty, partly numeric ("2abc") or out-of-range ("99999") texts give nothing.
std::optional<int16_t> Strict_Int16(std::string_view text);

// At least two digits: 5 -> "05", -5 -> "-05", 100 -> "100".
std::string Format_00(long value);

// At least two integer digits and one decimal: 67.5 -> "67.5", 5 -> "05.0".
// The separator is the user's; the value is rounded half away from zero.
std::string Format_00_0(double value, char decimalSeparator = '.');

} // namespace grv
