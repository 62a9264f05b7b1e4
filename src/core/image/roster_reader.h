// Read_Rom_Roster: the league roster of a game image, by edition, into an
// array of team records, ending with the names brought to capitalised form.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"
#include "model/program_state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

// Reads the roster of an image of the given edition into roster and returns
// its team count (28 or 32), then proper-cases the array it read. Unless
// generalInformation is null, the roster's Credits and Year (and for SNES
// Gridvane also Month and Day) go there. rosterChoice picks one of several
// rosters where an image holds them (0 and below mean 1, beyond the last
// the last); other editions ignore it. notice receives what the reader tells
// the user while it goes on. An edition without a reader gives 0 and changes
// nothing. Throws ImageError; roster and *generalInformation then stay
// exactly as they were.
int16_t Read_Rom_Roster(int16_t edition, std::vector<TeamRecord>& roster, const RomImage& image,
                        GeneralInformationRecord* generalInformation, int16_t rosterChoice,
                        const ImageNotice& notice = {});

// The import's form: the general information goes into state unless skipped.
// The caller sets TeamCount from the result.
int16_t Read_Rom_Roster(ProgramState& state, int16_t edition, std::vector<TeamRecord>& roster,
                        const RomImage& image, bool skipGeneralInformation, int16_t rosterChoice,
                        const ImageNotice& notice = {});

// What an import leaves in EditionSlot: for the edition read, each team's
// slot is the wizard row of the image team it was read from, so that an
// untouched roster exports back in place; a team no row stands for (the free
// agents and old-timers) and every other edition get NoEditionSlot.
void Place_Imported_Teams(std::vector<TeamRecord>& roster, int16_t edition);

// Lower-cases the text and upper-cases its first character and every one that
// follows a "." or a blank: "l.a." -> "L.A.", "o'brien" -> "O'brien".
std::string Proper_Case(std::string_view text);

// Proper-cases City and Name of every record, and FirstName and LastName of
// every slot, where both texts of the pair are non-empty; nothing else changes.
void Proper_Case_Names(std::vector<TeamRecord>& roster);

} // namespace grv
