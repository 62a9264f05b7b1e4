#include "image/export_mapping.h"

#include "model/roster.h"
#include "model/tables.h"
#include "model/text.h"

#include <algorithm>
#include <string>

namespace grv {
namespace {

constexpr int RowsPerPage = 5;

bool Edition_Valid(int16_t edition)
{
    return edition >= 1 && edition <= EditionCount;
}

} // namespace

int Mappable_Team_Count(const ProgramState& state)
{
    return std::clamp<int>(state.TeamCount, 0, static_cast<int>(state.Teams.size()));
}

ExportMapping Load_Export_Mapping(const ProgramState& state, int16_t edition)
{
    ExportMapping mapping;
    mapping.fill(-1);
    if (!Edition_Valid(edition))
        return mapping;
    // Finish never gives a row two teams, so a row that two claim was never
    // placed: a data file of an older version gave every team, and every team
    // added since, row 0. Taken as it stands, Finish would put the last of
    // them over that row's image team and leave it in the image twice. Only
    // such a row is dropped; the rows one team claims keep it.
    std::array<bool, WizardSlotCount> shared{};
    for (int i = 0; i < Mappable_Team_Count(state); ++i) {
        const int slot =
            state.Teams[static_cast<std::size_t>(i)].EditionSlot[static_cast<std::size_t>(edition)];
        if (slot < 0 || slot >= WizardSlotCount)
            continue;
        const auto row = static_cast<std::size_t>(slot);
        if (mapping[row] >= 0)
            shared[row] = true;
        mapping[row] = static_cast<int16_t>(i);
    }
    for (std::size_t row = 0; row < mapping.size(); ++row)
        if (shared[row])
            mapping[row] = -1;
    return mapping;
}

void Auto_Map_Page(const ProgramState& state, int16_t edition, int page, ExportMapping& mapping)
{
    if (page < 0 || page * RowsPerPage >= WizardSlotCount)
        return;
    for (int r = 0; r < RowsPerPage; ++r) {
        const int slot = page * RowsPerPage + r;
        const std::string key =
            Lower_Case(Right_Of_Last(std::string(EditionTeamName(edition, slot)), " "));
        for (int j = 0; j < Mappable_Team_Count(state); ++j)
            if (Lower_Case(state.Teams[static_cast<std::size_t>(j)].Name) == key)
                mapping[static_cast<std::size_t>(slot)] = static_cast<int16_t>(j);
    }
}

void Store_Export_Mapping(ProgramState& state, int16_t edition, const ExportMapping& mapping)
{
    if (!Edition_Valid(edition))
        return;
    const auto e = static_cast<std::size_t>(edition);
    const int total = Mappable_Team_Count(state);
    for (int i = 0; i < total; ++i)
        state.Teams[static_cast<std::size_t>(i)].EditionSlot[e] = -1;
    for (int s = 0; s < WizardSlotCount; ++s) {
        const int team = mapping[static_cast<std::size_t>(s)];
        if (team >= 0 && team < total)
            state.Teams[static_cast<std::size_t>(team)].EditionSlot[e] = static_cast<int16_t>(s);
    }
}

} // namespace grv
