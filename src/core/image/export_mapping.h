// The export wizard's rules without its window: which program team each of
// the 30 wizard rows of an edition takes, as the wizard loads the rows from
// the teams' EditionSlot, as Auto finds them by nickname, and as Finish
// stores them back.
#pragma once

#include "model/program_state.h"

#include <array>
#include <cstdint>

namespace grv {

// Program team index per wizard row; -1 for a row without a team.
using ExportMapping = std::array<int16_t, WizardSlotCount>;

// The teams the wizard may map: 0..TeamCount-1, within the records held.
int Mappable_Team_Count(const ProgramState& state);

// The rows as the teams' EditionSlot of the edition holds them; a slot
// outside the rows (only a data file holds one) maps nothing. A row that two
// or more teams claim is -1 (no placement Finish stores, as in a data file of
// an older version), and every row is -1 for an edition outside 1..9.
ExportMapping Load_Export_Mapping(const ProgramState& state, int16_t edition);

// Auto on one page (rows page * 5 .. page * 5 + 4): each row takes the last
// team whose Name equals, regardless of case, the last word of the game's
// own name of that row ("Buffalo Bills" -> "bills"). Other rows stay.
void Auto_Map_Page(const ProgramState& state, int16_t edition, int page, ExportMapping& mapping);

// Finish: every team's EditionSlot of the edition becomes -1, then in row
// order each mapped team gets its row, so a team on several rows keeps the
// highest. Nothing changes for an edition outside 1..9.
void Store_Export_Mapping(ProgramState& state, int16_t edition, const ExportMapping& mapping);

} // namespace grv
