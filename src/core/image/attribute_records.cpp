/*
 * Converts a player's Att levels and Face to and from the packed attribute records of the images,
 * two levels to a byte with the high nibble first. There is a short layout and a long one. Each
 * pair of reader and writer branches on roster position n the way the header's length functions
 * do, so the caller must hand over a record of exactly that length. Writers refuse any level or
 * jersey number that will not fit, and the refusal names the player and the attribute.
 */
#include "image/attribute_records.h"

#include "image/image_routines.h"
#include "image/rom_image.h"
#include "model/tables.h"

#include <array>

namespace grv {
namespace {

// A nibble holds at most 15. The message names the attribute with the edition's label and the
// player as Player_Label gives it.
void Check_Level(const TeamRecord& team, const PlayerRecord& player, int16_t edition, int n,
                 int att)
{
    const int level = player.Att[static_cast<std::size_t>(att)];
    if (level > 15)
        throw ImageError("The " + Attribute_Name(edition, n, att) + " level " +
                         std::to_string(level) + " of " + Player_Label(team, player) +
                         " does not fit in the game image, which holds levels 0 to 15.");
}

} // namespace

// Byte 0 holds RP high and RS low, so Att(1) comes before Att(0). Byte 2 is the whole face. Only
// the indices set below change, and every other Att keeps what player held.
void Read_Short_Attribute_Record(std::string_view record, int n, PlayerRecord& player)
{
    auto high = [&](std::size_t k) { return Get_High_Nibble(record.substr(k, 1)); };
    auto low = [&](std::size_t k) { return Get_Low_Nibble(record.substr(k, 1)); };
    auto& att = player.Att;
    att[1] = high(0); // RP:RS
    att[0] = low(0);
    att[2] = high(1); // MS:HP
    att[3] = low(1);
    player.Face = static_cast<unsigned char>(record[2]);
    // Positions 0 and 1 are QB. CO takes the truncated mean of Att 7..9: for example, 10, 10 and
    // 11 give 31 / 3 = 10.
    if (n <= 1) { // QB: PS:PC, PA:AR
        att[6] = high(3);
        att[7] = low(3);
        att[8] = high(4);
        att[9] = low(4);
        att[4] = 1;
        att[5] = 2;
        att[10] = static_cast<int16_t>((att[7] + att[8] + att[9]) / 3);
        return;
    }
    att[4] = 3;
    att[5] = 7;
    // Positions 12 to 16 end with the face.
    if (n >= 12 && n <= 16) // OL: nothing more
        return;
    att[6] = high(3);
    att[7] = low(3);
    // In this layout the kicker is position 28.
    if (n == 28) // K: KP:KA, and AB follows KA
        att[8] = att[7];
}

// Writes the bytes in the same order the reader takes them. The first pair with a level above 15
// throws, so nothing partial is returned.
std::string Short_Attribute_Record(const TeamRecord& team, const PlayerRecord& player,
                                   int16_t edition, int n)
{
    std::string record;
    record += static_cast<char>(Checked_Nibble_Pair(team, player, edition, n, 1, 0));
    record += static_cast<char>(Checked_Nibble_Pair(team, player, edition, n, 2, 3));
    record += static_cast<char>(player.Face & 0xFF);
    if (n <= 1) {
        record += static_cast<char>(Checked_Nibble_Pair(team, player, edition, n, 6, 7));
        record += static_cast<char>(Checked_Nibble_Pair(team, player, edition, n, 8, 9));
    } else if (n < 12 || n > 16) {
        record += static_cast<char>(Checked_Nibble_Pair(team, player, edition, n, 6, 7));
    }
    return record;
}

void Read_Long_Attribute_Record(std::string_view record, int n, PlayerRecord& player)
{
    auto high = [&](std::size_t k) { return Get_High_Nibble(record.substr(k, 1)); };
    auto low = [&](std::size_t k) { return Get_Low_Nibble(record.substr(k, 1)); };
    auto& att = player.Att;
    // Zeroing first means a level the record lacks is 0, never a value left from before.
    att.fill(0);
    att[1] = high(0); // RP:RS
    att[0] = low(0);
    att[2] = high(1); // MS:HP
    att[3] = low(1);
    att[4] = high(2); // BB:AG
    att[5] = low(2);
    player.Face = static_cast<unsigned char>(record[3]);
    if (n >= 12 && n <= 16) // OL: nothing more
        return;
    att[6] = high(4);
    att[7] = low(4);
    // The low nibble of byte 6 is not read.
    if (n <= 1) { // QB: PA:AR, CO in the high nibble
        att[8] = high(5);
        att[9] = low(5);
        att[10] = high(6);
    } else if (n == 35) { // K: AB:Att(9)
        att[8] = high(5);
        att[9] = low(5);
    }
}

std::string Long_Attribute_Record(const TeamRecord& team, const PlayerRecord& player,
                                  int16_t edition, int n)
{
    auto pair = [&](int high, int low) {
        return static_cast<char>(Checked_Nibble_Pair(team, player, edition, n, high, low));
    };
    std::string record;
    record += pair(1, 0);
    record += pair(2, 3);
    record += pair(4, 5);
    record += static_cast<char>(player.Face & 0xFF);
    if (n >= 12 && n <= 16)
        return record;
    record += pair(6, 7);
    if (n <= 1) {
        record += pair(8, 9);
        // CO has no partner level, so it is checked alone and then packed over a zero low nibble.
        Check_Level(team, player, edition, n, 10);
        record += static_cast<char>(Nibble_Pair(player.Att[10], 0));
    } else if (n == 35) {
        record += pair(8, 9);
    }
    return record;
}

std::string Player_Label(const TeamRecord& team, const PlayerRecord& player)
{
    return player.FirstName + " " + player.LastName + " (" + team.Abbreviation + ")";
}

std::string Attribute_Name(int16_t edition, int n, int att)
{
    static constexpr std::array<std::string_view, 6> Base = {"RS", "RP", "MS", "HP", "BB", "AG"};
    if (att < 6)
        return std::string(Base[static_cast<std::size_t>(att)]);
    // Indices 0..5 follow Base's order for every position. From index 6 on, the label comes from
    // the slot's group, Roster_Slot / DepthCount, at index att - 6.
    const int position = Roster_Slot(edition, n) / DepthCount;
    const std::string_view label = AttributeLabel(position, att - 6, 0);
    // A level some images keep without a name of its own (a kicker's Att(9)).
    return label.empty() ? "Att(" + std::to_string(att) + ")" : std::string(label);
}

uint8_t Checked_Nibble_Pair(const TeamRecord& team, const PlayerRecord& player, int16_t edition,
                            int n, int high, int low)
{
    // The high level is checked first, so it is the one named when both levels are too big.
    Check_Level(team, player, edition, n, high);
    Check_Level(team, player, edition, n, low);
    return Nibble_Pair(player.Att[static_cast<std::size_t>(high)],
                       player.Att[static_cast<std::size_t>(low)]);
}

uint8_t Checked_Number(const TeamRecord& team, const PlayerRecord& player)
{
    if (player.Number > 99)
        throw ImageError("The jersey number " + std::to_string(player.Number) + " of " +
                         Player_Label(team, player) +
                         " does not fit in the game image, which holds numbers up to 99.");
    return Number_To_Bcd(player.Number);
}

} // namespace grv
