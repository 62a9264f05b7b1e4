// The roster's records: a player slot, a team, the general information and
// the rating scale of one position. Texts are Windows-1252 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace grv {

constexpr int PositionCount = 10;   // QB, RB, WR, TE, OL, DL, LB, DB, K, P
constexpr int DepthCount = 7;       // rows of one position
constexpr int SlotCount = 70;       // Position * 7 + Depth
constexpr int AttributeCount = 11;  // Att 0..10
constexpr int EditionCount = 9;     // edition codes 1..9
constexpr int WizardSlotCount = 30; // six division pages of five rows

struct PlayerRecord
{
    std::string FirstName;
    std::string LastName;
    int16_t Number = 0;
    int16_t Face = 0;
    std::array<int16_t, AttributeCount> Att{};

    bool operator==(const PlayerRecord&) const = default;
};

// Indexed by EditionCode 1..9; element 0 exists only so that the code can be
// used as the index, and is never stored or read.
using EditionSlotArray = std::array<int16_t, EditionCount + 1>;

// The wizard slot of a team that is not exported.
constexpr int16_t NoEditionSlot = -1;

// The slots of a team nobody has placed yet: it is exported into no edition.
constexpr EditionSlotArray Unplaced_Edition_Slots()
{
    EditionSlotArray unplaced{}; // element 0 stays 0, as a record read from a file has it
    for (int edition = 1; edition <= EditionCount; ++edition)
        unplaced[static_cast<std::size_t>(edition)] = NoEditionSlot;
    return unplaced;
}

struct TeamRecord
{
    std::string City;
    std::string Name;
    std::string Abbreviation;
    std::string ScheduleName;
    std::array<PlayerRecord, SlotCount> Players{};
    EditionSlotArray EditionSlot{}; // New, Define Teams and an import set their own

    bool operator==(const TeamRecord&) const = default;
};

struct GeneralInformationRecord
{
    std::string Year = "    "; // always exactly 4 characters: use Set_Year
    int16_t Month = 0;
    int16_t Day = 0;
    std::string Credits;

    bool operator==(const GeneralInformationRecord&) const = default;
};

// Pads with blanks on the right or cuts to the first 4 characters.
std::string Fixed_Year(const std::string& value);
inline void Set_Year(GeneralInformationRecord& info, const std::string& value)
{
    info.Year = Fixed_Year(value);
}

struct RatingScaleRecord
{
    std::array<int16_t, AttributeCount> Weight{};
    int16_t DepthA = 0; // starters minus one
    int16_t DepthB = 0; // backups

    bool operator==(const RatingScaleRecord&) const = default;
};

using RatingScaleArray = std::array<RatingScaleRecord, PositionCount>;

// A blank team as New and Define Teams make it: no texts, every player slot
// empty, exported nowhere until the user places it.
inline TeamRecord Unplaced_Team()
{
    TeamRecord team;
    team.EditionSlot = Unplaced_Edition_Slots();
    return team;
}

inline int Slot_Of(int position, int depth)
{
    return position * DepthCount + depth;
}

} // namespace grv
