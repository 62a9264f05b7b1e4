/*
 * Converts between image bytes and program values: hex digit texts, 16-bit little-endian pointers
 * turned into file offsets, BCD jersey numbers, nibble-packed attribute levels, the player text of
 * a number byte and cased names, and fixed-width centred or padded texts. Roster_Slot maps an
 * edition's roster position to a program slot through one of two position tables, chosen by
 * Players_Per_Team. The routines keep no state, and those that meet a value an image cannot hold
 * throw ImageError.
 */
#include "image/image_routines.h"

#include "image/rom_image.h"
#include "model/tables.h"
#include "model/text.h"

#include <array>

namespace grv {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

int Hex_Value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Slots reached by the roster positions of 30- and 32-player rosters
// (positions 30 and 31 only exist in the 32-player ones) and of 37-player rosters.
constexpr std::array<int16_t, 32> SlotsOf32 = {0,  1,  7,  8,  9,  10, 14, 15, 16, 17, 21,
                                               22, 28, 29, 30, 31, 32, 35, 36, 37, 42, 43,
                                               44, 45, 49, 50, 51, 52, 56, 63, 53, 54};
constexpr std::array<int16_t, 37> SlotsOf37 = {0,  1,  7,  8,  9,  10, 14, 15, 16, 17, 21, 22, 28,
                                               29, 30, 31, 32, 35, 36, 37, 38, 39, 40, 42, 43, 44,
                                               45, 46, 49, 50, 51, 52, 53, 54, 55, 56, 63};

} // namespace

void Bytes_To_Hex(std::string& text)
{
    std::string hex;
    hex.reserve(text.size() * 2);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        hex += HexDigits[b >> 4];
        hex += HexDigits[b & 0x0F];
    }
    text = std::move(hex);
}

int32_t Hex_To_Word(std::string_view text)
{
    uint32_t value = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        const int v = Hex_Value(c);
        if (v < 0)
            break;
        value = value << 4 | static_cast<uint32_t>(v); // keeps the last eight digits
        ++digits;
    }
    if (digits == 0)
        return 0;
    if (digits <= 4)
        return static_cast<int32_t>(value & 0xFFFF); // a negative 16-bit value plus 65536
    // With five to eight digits only an eighth digit of 8..F makes the value negative, so
    // "FFFFFFFF" gives -1 + 65536 = 65535.
    const auto signedValue = static_cast<int32_t>(value);
    return signedValue < 0 ? signedValue + 65536 : signedValue;
}

void Swap_Hex_Bytes(std::string& text)
{
    // Only the last two and the first two digits are taken, so a text longer than four loses its
    // middle.
    const std::string right = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    const std::string left = text.substr(0, 2);
    text = right + left;
}

int32_t Pointer_To_Offset(uint16_t pointer, int32_t base)
{
    int32_t d = static_cast<int32_t>(pointer) - base;
    // The difference wraps into 0..65535: pointer 0x9000 with base 0x8000 gives 0x1000, and
    // pointer 0x1000 with base 0x8000 gives -0x7000 + 65536 = 0x9000.
    if (d < 0)
        d += 65536;
    return d;
}

int32_t Pointer_To_Offset(std::string_view twoBytes, int32_t base)
{
    // The bytes 0x34 0x12 become "3412", are swapped to "1234" and read as 0x1234.
    std::string hex(twoBytes.substr(0, 2));
    Bytes_To_Hex(hex);
    Swap_Hex_Bytes(hex);
    return Pointer_To_Offset(static_cast<uint16_t>(Hex_To_Word(hex)), base);
}

int16_t Get_High_Nibble(std::string_view text)
{
    return text.empty() ? 0 : static_cast<int16_t>(static_cast<unsigned char>(text[0]) >> 4);
}

int16_t Get_Low_Nibble(std::string_view text)
{
    return text.empty() ? 0 : static_cast<int16_t>(static_cast<unsigned char>(text[0]) & 0x0F);
}

int16_t Players_Per_Team(int16_t edition)
{
    switch (edition) {
    case EditionNes:
        return 30;
    case EditionSega1:
    case EditionSnes1:
        return 32;
    case EditionSega2:
    case EditionSega3:
    case EditionSnes2:
    case EditionSnes3:
        return 37;
    default:
        return 0;
    }
}

int16_t Roster_Slot(int16_t edition, long i)
{
    const int16_t n = Players_Per_Team(edition);
    if (n == 0 || i < 0)
        return 0;
    // A player index of N or more wraps to position i % N, so with 37 players i = 40 reads
    // SlotsOf37[3], slot 8; a 30-player roster reaches only the first 30 entries of SlotsOf32.
    const auto position = static_cast<std::size_t>(i % n);
    return n == 37 ? SlotsOf37[position] : SlotsOf32[position];
}

uint8_t Number_To_Bcd(int number)
{
    if (number < 0)
        return 0;
    if (number > 99)
        throw ImageError("The jersey number " + std::to_string(number) +
                         " does not fit in a game image, which holds numbers up to 99.");
    // The tens go in the high nibble and the units in the low one, so 42 becomes 0x42.
    return static_cast<uint8_t>(number / 10 << 4 | number % 10);
}

int16_t Bcd_To_Number(uint8_t byte)
{
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    // The digits are written without a leading zero: a single digit stands alone.
    if (high == 0)
        return static_cast<int16_t>(low <= 9 ? low : 0);
    // A high nibble of A..F is no decimal digit, so the byte gives 0.
    if (high > 9)
        return 0;
    return static_cast<int16_t>(low <= 9 ? high * 10 + low : high);
}

uint8_t Nibble_Pair(int high, int low)
{
    // Both levels are checked before either is packed, so the error names the first one that does
    // not fit.
    for (const int level : {high, low})
        if (level < 0 || level > 15)
            throw ImageError("The attribute level " + std::to_string(level) +
                             " does not fit in a game image, which holds levels 0 to 15.");
    return static_cast<uint8_t>(high << 4 | low);
}

std::string Make_Player_Text(const PlayerRecord& player)
{
    std::string text(1, static_cast<char>(Number_To_Bcd(player.Number)));
    // A lower-case first name and an upper-case last name let Split_Player_Text find the boundary
    // at the first capital letter.
    text += Lower_Case(player.FirstName);
    text += Upper_Case(player.LastName);
    return text;
}

void Split_Player_Text(std::string_view text, PlayerRecord& player)
{
    if (text.empty()) {
        player.Number = 0;
        player.FirstName.clear();
        player.LastName.clear();
        return;
    }
    player.Number = Bcd_To_Number(static_cast<uint8_t>(text[0]));
    const std::string_view name = text.substr(1);
    std::size_t split = 0;
    // The number byte 0x12 followed by "joeMONTANA" gives 12, "joe" and "MONTANA"; a name without
    // any A..Z byte is all first name.
    while (split < name.size() && !(name[split] >= 'A' && name[split] <= 'Z'))
        ++split;
    player.FirstName.assign(name.substr(0, split));
    player.LastName.assign(name.substr(split));
}

std::string Centred_Credits_Line(std::string_view credits, int width)
{
    const std::string text = Upper_Case(credits);
    const auto w = static_cast<std::size_t>(width > 0 ? width : 0);
    // A width of 0 or less gives an empty line.
    if (text.size() >= w)
        return text.substr(0, w);
    std::string line(w, ' ');
    // Width 23 and a 10-character text start at 23 / 2 + 1 - 5 = 7, leaving 6 blanks before the
    // text and 7 after it.
    const std::size_t start = w / 2 + 1 - text.size() / 2; // 1-based
    line.replace(start - 1, text.size(), text);
    line.resize(w); // an even width could otherwise push the text one past the field
    return line;
}

std::string Centred_Schedule_Name(std::string_view name)
{
    std::string text(name.substr(0, 13));
    for (char& c : text)
        if (c == '.')
            c = '\\';
    text = Upper_Case(text);
    std::string field(13, ' ');
    // A 6-character name starts at 8 - 3 = 5, after 4 blanks; a 13-character one starts at 8 - 7 =
    // 1 and fills the field.
    const std::size_t start = 8 - (text.size() + 1) / 2; // floor(8 - L / 2), 1-based
    field.replace(start - 1, text.size(), text);
    return field;
}

std::string Padded_Text(std::string_view text, std::size_t width)
{
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

} // namespace grv
