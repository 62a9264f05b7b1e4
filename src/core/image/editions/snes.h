// SNES Gridvane images: 28 teams of 32 players in 32 KiB banks, the only
// edition that also holds the roster's month and day. The reader, the writer
// and the facts of this edition.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"
#include "model/records.h"

#include <cstdint>
#include <vector>

namespace grv {

// The 28 teams as the image holds them (names not yet proper-cased). Credits,
// Year, Month and Day go into *info unless it is null, and only when the whole
// roster was read. The image holds one roster and gives no notices, so
// rosterChoice and notice are not used. Throws ImageError.
std::vector<TeamRecord> Read_Snes_Roster(const RomImage& image, GeneralInformationRecord* info,
                                         int16_t rosterChoice, const ImageNotice& notice);

// What writing the 28 teams of romTeams (image order, every slot named, no
// negative level), the credits and the whole roster date changes in image,
// which is only read. Throws ImageError naming the cause (and the team or
// player) when a text region, a number, a level or the date does not fit.
ImagePatch Write_Snes_Roster(const std::vector<TeamRecord>& romTeams,
                             const GeneralInformationRecord& info, const RomImage& image);

const EditionInfo& Snes_Edition();

} // namespace grv
