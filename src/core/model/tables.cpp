/*
 * Holds the fixed label, team-name, weight and rating tables and answers lookups into them. Every
 * index is checked first, so a request outside a table gives empty text or 0. Positions share
 * label groups through a pointer table. The export wizard's thirty rows map, per edition code, to
 * an image team index and a team name.
 */
#include "model/tables.h"

#include <array>

namespace grv {
namespace {

constexpr std::array<std::string_view, 10> PositionNames = {"QB", "RB", "WR", "TE", "OL",
                                                             "DL", "LB", "DB", "K",  "P"};

// Short is the two-letter abbreviation, Long the full name.
struct Label
{
    std::string_view Short;
    std::string_view Long;
};
using PositionLabels = std::array<Label, 5>;

constexpr PositionLabels QbLabels = {{{"PS", "Passing Speed"},
                                      {"PC", "Passing Control"},
                                      {"PA", "Passing Accuracy"},
                                      {"AR", "Avoid Rush & Block"},
                                      {"CO", "Coolness"}}};
// Groups with fewer than five labels leave the rest value-initialized, so those views are empty.
constexpr PositionLabels CarrierLabels = {{{"BC", "Ball Control"}, {"RE", "Receptions"}}};
// Used for OL, which has no labelled attributes.
constexpr PositionLabels NoLabels = {};
constexpr PositionLabels DefenderLabels = {{{"IN", "Interceptions"}, {"QU", "Quickness"}}};
constexpr PositionLabels KickerLabels = {{{"KP", "Kicking Power (Ability)"},
                                          {"KA", "Kicking Accuracy"},
                                          {"AB", "Avoid Block"}}};
constexpr PositionLabels PunterLabels = {{{"KP", "Kicking Power (Ability)"}, {"AB", "Avoid Block"}}};

// Indexed by position 0..9 in PositionNames' order: RB, WR and TE share one group, DL, LB and DB
// another.
constexpr std::array<const PositionLabels*, 10> AttributeLabels = {
    &QbLabels,       &CarrierLabels,  &CarrierLabels,  &CarrierLabels, &NoLabels,
    &DefenderLabels, &DefenderLabels, &DefenderLabels, &KickerLabels,  &PunterLabels};

using TeamNameRow = std::array<std::string_view, 30>;

// Twenty-eight names, with empty rows 9 and 29, the rows EditionTeamIndex answers -1 for.
constexpr TeamNameRow NesTeams = {
    "Buffalo Bills",       "Indianapolis Colts", "Miami Dolphins",      "N.E. Patriots",
    "N.Y. Jets",           "Cincinatti Bengals", "Cleveland Browns",    "Houston Oilers",
    "Pittsburgh Steelers", "",                   "Denver Broncos",      "K.C. Chiefs",
    "L.A. Raiders",        "S.D. Chargers",      "Seattle Seahawks",    "Washington Redskins",
    "N.Y. Giants",         "Philadelphia Eagles", "Pheonix Cardinals",  "Dallas Cowboys",
    "Chicago Bears",       "Detroit Lions",      "G.B. Packers",        "Minnesota Vikings",
    "T.B. Buccaneers",     "S.F. 49ers",         "L.A. Rams",           "N.O. Saints",
    "Atlanta Falcons",     ""};

// The same twenty-eight names and empty rows as above, with some teams in other rows.
constexpr TeamNameRow SegaTeams = {
    "Buffalo Bills",       "Indianapolis Colts", "Miami Dolphins",      "N.E. Patriots",
    "N.Y. Jets",           "Cincinatti Bengals", "Cleveland Browns",    "Houston Oilers",
    "Pittsburgh Steelers", "",                   "Denver Broncos",      "K.C. Chiefs",
    "L.A. Raiders",        "S.D. Chargers",      "Seattle Seahawks",    "Dallas Cowboys",
    "N.Y. Giants",         "Philadelphia Eagles", "Pheonix Cardinals",  "Washington Redskins",
    "Chicago Bears",       "Detroit Lions",      "G.B. Packers",        "Minnesota Vikings",
    "T.B. Buccaneers",     "Atlanta Falcons",    "L.A. Rams",           "N.O. Saints",
    "S.F. 49ers",          ""};

// Thirty names filling every row, for the editions whose image index is the wizard row itself.
constexpr TeamNameRow ThirtyTeams = {
    "Buffalo Bills",        "Indianapolis Colts", "Miami Dolphins",      "New England Patriots",
    "New York Jets",        "Cincinnati Bengals", "Cleveland Browns",    "Houston Oilers",
    "Jacksonville Jaguars", "Pittsburgh Steelers", "Denver Broncos",     "Kansas City Chiefs",
    "Oakland Raiders",      "San Diego Chargers", "Seattle Seahawks",    "Arizona Cardinals",
    "Dallas Cowboys",       "New York Giants",    "Philadelphia Eagles", "Washington Redskins",
    "Chicago Bears",        "Detroit Lions",      "Green Bay Packers",   "Minnesota Vikings",
    "Tampa Bay Buccaneers", "Atlanta Falcons",    "Carolina Panthers",   "New Orleans Saints",
    "St.Louis Rams",        "San Francisco 49ers"};

constexpr std::array<int16_t, 10> PositionWeights = {4, 3, 3, 2, 2, 3, 3, 3, 1, 1};
// Sixteen ratings by level 0..15, rising by about 6 per level; level 1 gives 13.
constexpr std::array<int16_t, 16> RatingValues = {6,  13, 19, 25, 31, 38, 44, 50,
                                                  56, 63, 69, 75, 81, 88, 94, 99};

// Thirty rows: six division pages of five.
bool Valid_Slot(int wizardSlot) { return wizardSlot >= 0 && wizardSlot < 30; }

} // namespace

std::string_view Position_Name(int position)
{
    return position >= 0 && position < 10 ? PositionNames[position] : std::string_view{};
}

std::string_view AttributeLabel(int position, int j, int k)
{
    // j counts from 0 for Att(6 + j), and k picks Short or Long; position 8, j 1, k 1 gives
    // "Kicking Accuracy".
    if (position < 0 || position >= 10 || j < 0 || j >= 5 || k < 0 || k > 1)
        return {};
    // Every entry of AttributeLabels points to a table, so after the checks this never
    // dereferences null.
    const Label& label = (*AttributeLabels[position])[j];
    return k == 0 ? label.Short : label.Long;
}

int16_t EditionTeamIndex(int edition, int wizardSlot)
{
    if (!Valid_Slot(wizardSlot))
        return 0;
    switch (edition) {
    case EditionSega3:
    case EditionSnes3:
        return static_cast<int16_t>(wizardSlot);
    case EditionNes:
    case EditionSega1:
    case EditionSega2:
    case EditionSnes1:
    case EditionSnes2:
        // The two empty rows have no team. Rows after 9 move down one, so row 10 gives index 9 and
        // row 28 gives 27, filling indexes 0..27.
        if (wizardSlot == 9 || wizardSlot == 29)
            return -1;
        return static_cast<int16_t>(wizardSlot < 9 ? wizardSlot : wizardSlot - 1);
    default:
        return 0; // rows 1 and 9 are never filled
    }
}

std::string_view EditionTeamName(int edition, int wizardSlot)
{
    if (!Valid_Slot(wizardSlot))
        return {};
    // An edition code without a case here, including a valid one, gives empty text.
    switch (edition) {
    case EditionNes:
        return NesTeams[wizardSlot];
    case EditionSega1:
    case EditionSega2:
    case EditionSnes1:
        return SegaTeams[wizardSlot];
    case EditionSega3:
    case EditionSnes3:
        return ThirtyTeams[wizardSlot];
    default:
        return {};
    }
}

int16_t PositionWeight(int position)
{
    return position >= 0 && position < 10 ? PositionWeights[position] : 0;
}

int16_t RatingValue(int level) { return level >= 0 && level < 16 ? RatingValues[level] : 0; }

} // namespace grv
