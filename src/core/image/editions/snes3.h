// SNES Gridvane III images: 32 teams of 37 players (the 30 league teams, the
// free agents and the old timers) in 32 KiB banks addressed by 16-bit
// pointers. The reader, the writer and the facts of this edition.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"
#include "model/records.h"

#include <cstdint>
#include <vector>

namespace grv {

// The 32 teams as the image holds them (names not yet proper-cased; teams 30
// and 31 with their fixed texts); Credits and Year go into *info unless it is
// null. rosterChoice and notice are not used: the image holds one roster.
// Throws ImageError when a pointer leads outside the image.
std::vector<TeamRecord> Read_Snes3_Roster(const RomImage& image, GeneralInformationRecord* info,
                                          int16_t rosterChoice, const ImageNotice& notice);

// What writing the 32 teams of romTeams (image order, every slot named, no
// negative level), the credits, the year and the program's web-address line
// changes in image, which is only read. Throws ImageError when the team
// entries, the schedule names, the player texts, a number or a level does
// not fit.
ImagePatch Write_Snes3_Roster(const std::vector<TeamRecord>& romTeams,
                              const GeneralInformationRecord& info, const RomImage& image);

const EditionInfo& Snes3_Edition();

} // namespace grv
