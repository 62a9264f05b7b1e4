// What the program knows of one edition of the game: its code, how its image
// is recognised, how many teams and players the image holds, and the reader
// and writer of its roster. Every edition file under image/editions/ gives one.
#pragma once

#include "image/rom_image.h"
#include "model/records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

// A notice the reader gives while it goes on reading (shown in a message box
// with no icon and the program's default title). May be empty.
using ImageNotice = std::function<void(const std::string& text)>;

// The teams of the image in image order (names not yet proper-cased). Credits,
// Year (and where the edition holds them Month and Day) go into *info unless
// it is null. rosterChoice is 1..RosterChoices. Throws ImageError.
using RosterReader = std::vector<TeamRecord> (*)(const RomImage& image,
                                                 GeneralInformationRecord* info,
                                                 int16_t rosterChoice, const ImageNotice& notice);

// What writing romTeams (TeamCount records in image order, every slot named,
// no negative level), the general information and the program's signature
// texts changes in image, which is only read. Throws ImageError naming the
// cause (and the team or player) when something does not fit.
using RosterWriter = ImagePatch (*)(const std::vector<TeamRecord>& romTeams,
                                    const GeneralInformationRecord& info, const RomImage& image);

struct EditionInfo
{
    int16_t Code = 0;           // EditionCode, also the filter index of the image dialogs
    std::string_view Signature; // the image's bytes 0x10..0x1F as 32 upper-case hex digits
    int16_t TeamCount = 0;      // teams in the image: 28 or 32
    int16_t PlayersPerTeam = 0; // players per team in the image: 30, 32 or 37
    int16_t RosterChoices = 1;  // rosters the image holds (the import asks when more than 1)
    RosterReader Read = nullptr;
    RosterWriter Write = nullptr;
};

} // namespace grv
