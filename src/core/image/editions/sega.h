// Sega Gridvane images: 28 teams of 32 players, big-endian numbers. The
// reader and the writer of this edition and its EditionInfo.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"
#include "model/records.h"

#include <cstdint>
#include <vector>

namespace grv {

// The 28 teams as the image holds them (names not yet proper-cased); Credits
// and Year go into *info unless it is null. A player text whose start pointer
// is 0 is told to notice as "0, end" and read from offset 0. rosterChoice is
// not used. Throws ImageError when a region lies outside the image or a team
// name's pointers give an impossible length.
std::vector<TeamRecord> Read_Sega_Roster(const RomImage& image, GeneralInformationRecord* info,
                                         int16_t rosterChoice, const ImageNotice& notice);

// What writing the 28 teams of romTeams (image order, every slot named, no
// negative level), the credits, the year and the program's signature texts
// changes in image, which is only read. Throws ImageError naming the cause
// (and the team or player) when a text region, a number, a level or a
// length byte does not fit.
ImagePatch Write_Sega_Roster(const std::vector<TeamRecord>& romTeams,
                             const GeneralInformationRecord& info, const RomImage& image);

const EditionInfo& Sega_Edition();

} // namespace grv
