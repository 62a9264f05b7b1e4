/*
 * Case mapping, sort comparison, blank trimming, and number reading and formatting for
 * Windows-1252 byte texts. Leading_Number and Strict_Int16 both run Scan_Number, then
 * Decimal_Value. Leading_Number reads whatever number starts a text, blanks inside included, and
 * ignores the rest. Strict_Int16 accepts a text only when the whole of it, between outer blanks,
 * is one number that fits int16_t after half-even rounding. The formatters pad the whole part to
 * two digits.
 */
#include "model/text.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace grv {

char Upper_Char(char c)
{
    // Taken as unsigned, so bytes above 0x7F compare as 0x80..0xFF whatever char's signedness.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 0x20);
    // Above ASCII, the block 0xE0..0xFE, one byte excepted, lies 0x20 above its capitals; the
    // switch maps the four pairs outside that block.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return static_cast<char>(b - 0x20);
    switch (b) {
    case 0x9A:
        return static_cast<char>(0x8A);
    case 0x9C:
        return static_cast<char>(0x8C);
    case 0x9E:
        return static_cast<char>(0x8E);
    case 0xFF:
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

char Lower_Char(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z')
        return static_cast<char>(b + 0x20);
    // The mirror of Upper_Char: the same block, byte and four pairs mapped the other way.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return static_cast<char>(b + 0x20);
    switch (b) {
    case 0x8A:
        return static_cast<char>(0x9A);
    case 0x8C:
        return static_cast<char>(0x9C);
    case 0x8E:
        return static_cast<char>(0x9E);
    case 0x9F:
        return static_cast<char>(0xFF);
    default:
        return c;
    }
}

std::string Upper_Case(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = Upper_Char(c);
    return out;
}

std::string Lower_Case(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = Lower_Char(c);
    return out;
}

int Compare_Sort_Texts(std::string_view a, std::string_view b)
{
    // The case-folded order decides first, so "abc" sorts before "ABD". Only texts equal without
    // case fall back to the exact bytes, so "ABC" sorts before "abc". std::string compares bytes
    // as unsigned, so bytes above 0x7F sort after ASCII.
    if (const int c = Lower_Case(a).compare(Lower_Case(b)))
        return c;
    return a.compare(b);
}

std::string Trim_Left_Blanks(std::string_view text)
{
    // Only ' ' counts as a blank; a text of blanks alone gives empty text.
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string Trim_Right_Blanks(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim_Blanks(std::string_view text)
{
    return Trim_Left_Blanks(Trim_Right_Blanks(text));
}

double Round_Half_Even(double value)
{
    // nearbyint follows the current rounding mode; the program never changes
    // it from round-to-nearest-even, but be explicit for safety.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The mode found is restored below.
    const double r = std::nearbyint(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return r;
}

namespace {

bool Is_Digit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads [sign] digits [. digits] [E [sign] digits] from text, skipping blanks
// between characters when skipInnerBlanks is set. Returns the characters used.
std::string Scan_Number(std::string_view text, std::size_t& pos, bool skipInnerBlanks)
{
    std::string number;
    // The lambda does nothing unless skipInnerBlanks is set, so Strict_Int16 sees inner blanks as
    // the end of the number.
    auto skip = [&] {
        while (skipInnerBlanks && pos < text.size() && text[pos] == ' ')
            ++pos;
    };
    skip();
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number += text[pos++];
        skip();
    }
    bool digits = false;
    while (pos < text.size() && Is_Digit(text[pos])) {
        number += text[pos++];
        digits = true;
        skip();
    }
    // A number may start or end at the point: ".5" and "5." both count, since digits on either
    // side set digits.
    if (pos < text.size() && text[pos] == '.') {
        number += text[pos++];
        skip();
        while (pos < text.size() && Is_Digit(text[pos])) {
            number += text[pos++];
            digits = true;
            skip();
        }
    }
    // A lone sign or point is no number and gives empty text, though pos has already moved past
    // it.
    if (!digits)
        return {};
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        // An E without digits after it is not part of the number: "3e" reads "3" and pos goes back
        // to the e.
        std::size_t save = pos;
        std::string exponent = "e";
        ++pos;
        skip();
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            exponent += text[pos++];
        bool expDigits = false;
        while (pos < text.size() && Is_Digit(text[pos])) {
            exponent += text[pos++];
            expDigits = true;
            skip();
        }
        if (expDigits)
            number += exponent;
        else
            pos = save;
    }
    return number;
}

// Whether a nonzero number that a double cannot hold is too large rather
// than too near zero: the power of ten of its first significant digit.
bool Beyond_Largest(std::string_view number)
{
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
            digits.remove_prefix(1);
        // The exponent is capped at one billion, so the accumulation cannot overflow, yet the cap
        // still far exceeds a double's range.
        for (const char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    // order is the power of ten of the first nonzero digit: "123.4" has first 0 and point 3,
    // giving 2; "0.005" has first 4 and point 1, giving -3.
    const long long order = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    // A positive total means too large: "1e400" gives 0 + 400.
    return order + exponent > 0;
}

// The value of what Scan_Number read, with "." as the decimal point whatever
// the C locale says; beyond a double's range it is the largest double of its
// sign, so that it is limited like any other large number, and next to zero 0.
double Decimal_Value(std::string_view number)
{
    // Callers pass only Scan_Number's nonempty output. from_chars accepts no '+', so the sign is
    // stripped, and it is applied only after any limiting.
    const bool negative = number.front() == '-';
    if (number.front() == '-' || number.front() == '+')
        number.remove_prefix(1);
    double value = 0.0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::general)
                                .ec;
    if (error == std::errc::result_out_of_range)
        value = Beyond_Largest(number) ? std::numeric_limits<double>::max() : 0.0;
    else if (error != std::errc{})
        value = 0.0;
    return negative ? -value : value;
}

} // namespace

double Leading_Number(std::string_view text)
{
    std::size_t pos = 0;
    // Inner blanks are skipped: "  1 2.5x" reads 12.5.
    const std::string number = Scan_Number(text, pos, true);
    // A text without a leading number, empty included, reads as 0.
    if (number.empty())
        return 0.0;
    return Decimal_Value(number);
}

std::optional<int16_t> Strict_Int16(std::string_view text)
{
    std::size_t pos = 0;
    // Blanks are allowed only around the number, never inside it.
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const std::string number = Scan_Number(text, pos, false);
    if (number.empty())
        return std::nullopt;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    // Anything after the number and its trailing blanks refuses the text: "12a" gives no value.
    if (pos != text.size())
        return std::nullopt;
    const double value = Round_Half_Even(Decimal_Value(number));
    // The range is checked after rounding: 32767.4 gives 32767, while 32767.5 rounds to 32768 and
    // is refused.
    if (value < -32768.0 || value > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

std::string Format_00(long value)
{
    char buffer[32];
    // The magnitude is taken in unsigned arithmetic, so even the most negative long prints: -5
    // gives "-05".
    if (value < 0)
        std::snprintf(buffer, sizeof buffer, "-%02lu", 0UL - static_cast<unsigned long>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%02ld", value);
    return buffer;
}

std::string Format_00_0(double value, char decimalSeparator)
{
    // Round half away from zero at the first decimal, working in tenths.
    const double tenths = std::round(std::fabs(value) * 10.0);
    // A value that rounds to zero tenths drops its sign: -0.04 gives "00.0", never "-00.0".
    const bool negative = value < 0 && tenths != 0;
    // Example: 3.25 gives 32.5 tenths, rounded to 33, so whole is 3 and decimal 3, printed "03.3"
    // with a point separator.
    const auto whole = static_cast<unsigned long long>(tenths / 10.0);
    const auto decimal = static_cast<unsigned>(tenths - static_cast<double>(whole) * 10.0);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%02llu%c%u", negative ? "-" : "", whole,
                  decimalSeparator, decimal);
    return buffer;
}

} // namespace grv
