// Sega Gridvane III images: 30 league teams and the two extra teams, 37
// players a team, every pointer a 32-bit big-endian file offset. The reader
// and the writer of this edition and its facts.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"
#include "model/records.h"

#include <cstdint>
#include <vector>

namespace grv {

// The 32 teams as the image holds them (names not yet proper-cased; teams 30
// and 31 with their fixed texts); Credits and Year go into *info unless it is
// null. The image holds one roster, so rosterChoice is not used, and the
// reader has nothing to tell on the way. Throws ImageError, also for every
// pointer that leads outside the file.
std::vector<TeamRecord> Read_Sega3_Roster(const RomImage& image, GeneralInformationRecord* info,
                                          int16_t rosterChoice, const ImageNotice& notice);

// What writing the 32 teams of romTeams (image order, every slot named, no
// negative level), the credits, the year and the program's signature line
// changes in image, which is only read. Throws ImageError when a text region,
// a number or a level does not fit.
ImagePatch Write_Sega3_Roster(const std::vector<TeamRecord>& romTeams,
                              const GeneralInformationRecord& info, const RomImage& image);

const EditionInfo& Sega3_Edition();

} // namespace grv
