// The fixed team texts of the Sega images: the four short codes every one
// keeps between its cities and its names, and the long word block of the
// Sega Gridvane II and III images (the fixed words that follow the team
// names, written as one text) with where within it the team-text pointer
// entries after its first one point.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace grv {

inline constexpr std::array<std::string_view, 4> SegaShortCodes = {"efg", "hif", "bcd", "jkl"};

inline constexpr std::string_view LongSegaWordBlock =
    "AFCNFC 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH10TH11TH12TH13TH14TH15TH16TH17TH18TH"
    "OFFENSEDEFENSEWEEKPRESEASONREGULAR SEASONFIRST ROUNDDIVISIONALPLAYOFFSCHAMPIONSHIP"
    "TITLEMATCHSTARGAMEEASTCENTRALWEST    ";
static_assert(LongSegaWordBlock.size() == 197);

// The offsets within the block of the words after the first, 1..36: the
// entry k after the block's own entry points at its start plus element k - 1.
// The second and third equal the fourth (two empty words before " 1ST").
inline constexpr std::array<uint16_t, 36> LongSegaWordOffsets = {
    3,  6,  6,  6,  10, 14, 18, 22,  26,  30,  34,  38,  42,  46,  50,  54,  58,  62,
    66, 70, 74, 78, 85, 92, 96, 105, 119, 130, 140, 148, 160, 170, 178, 182, 189, 193};

} // namespace grv
