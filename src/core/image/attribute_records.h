// The attribute record of the 30- and 32-player images (NES Gridvane with 30
// players a team, SNES Gridvane with 32): RP:RS, MS:HP, the face, then the
// position's own levels (QB two pairs, OL none, everyone else one pair).
// Also the names and checks that every edition's writer gives its refusals.
#pragma once

#include "model/records.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace grv {

// Bytes of the record of roster position n: QB 5, OL 3, everyone else 4.
constexpr std::size_t Short_Record_Length(int n)
{
    if (n <= 1)
        return 5;
    if (n >= 12 && n <= 16)
        return 3;
    return 4;
}

// Reads the record of roster position n into Att 0..10 and Face, with the
// values the record lacks (QB: BB 1, AG 2, CO the mean of PC, PA and AR;
// others: BB 3, AG 7; K: AB = KA). record holds Short_Record_Length(n) bytes.
void Read_Short_Attribute_Record(std::string_view record, int n, PlayerRecord& player);

// The record of roster position n of a player of team in an image of the
// edition. Throws ImageError naming the player when a written level is above 15.
std::string Short_Attribute_Record(const TeamRecord& team, const PlayerRecord& player,
                                   int16_t edition, int n);

// The attribute record of the Sega Gridvane III and SNES Gridvane III images
// (37 players a team): RP:RS, MS:HP, BB:AG, the face, then the position's own
// levels: QB PS:PC, PA:AR, CO:0; RB, WR, TE, DL, LB, DB and P one pair; OL
// none; K KP:KA, AB:Att(9).
constexpr std::size_t Long_Record_Length(int n)
{
    if (n <= 1)
        return 7;
    if (n >= 12 && n <= 16)
        return 4;
    if (n == 35)
        return 6;
    return 5;
}

// Bytes of the records of a team of the given players, each length(n) long.
constexpr std::size_t Team_Record_Bytes(int players, std::size_t (*length)(int))
{
    std::size_t total = 0;
    for (int n = 0; n < players; ++n)
        total += length(n);
    return total;
}

// Reads the record of roster position n (Long_Record_Length(n) bytes) into
// Att 0..10 and Face; what the record does not hold is 0, with no other default.
void Read_Long_Attribute_Record(std::string_view record, int n, PlayerRecord& player);

// The record of roster position n; throws ImageError naming the player when a
// written level is above 15.
std::string Long_Attribute_Record(const TeamRecord& team, const PlayerRecord& player,
                                  int16_t edition, int n);

// "First Last (ABBR)": how refusals name a player.
std::string Player_Label(const TeamRecord& team, const PlayerRecord& player);

// The short name of Att(att) of roster position n of the edition: "RS".."AG",
// then the position's own labels ("PS", "IN", ...).
std::string Attribute_Name(int16_t edition, int n, int att);

// The nibble pair of Att(high) and Att(low) of a player at roster position n,
// refused with the player's name and the attribute when a level is above 15.
uint8_t Checked_Nibble_Pair(const TeamRecord& team, const PlayerRecord& player, int16_t edition,
                            int n, int high, int low);

// The player's Number as its BCD byte (a negative number gives 0x00), refused
// with the player's name when it is above 99.
uint8_t Checked_Number(const TeamRecord& team, const PlayerRecord& player);

} // namespace grv
