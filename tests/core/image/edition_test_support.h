// What the edition tests share: the check that an export changed nothing
// outside the byte ranges it may write, the placeholders the export's common
// phase puts into nameless slots, the message of a refused export with the
// image checked unchanged, and the program's state right after an import.
#pragma once

#include "image/rom_image.h"
#include "image/roster_reader.h"
#include "model/records.h"
#include "model/roster.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace grv {

// Half-open byte ranges of an image.
using Regions = std::vector<std::pair<std::size_t, std::size_t>>;

inline void Expect_Same_Outside(const RomImage& before, const RomImage& after,
                                const Regions& regions)
{
    ASSERT_EQ(before.Size(), after.Size());
    std::vector<bool> listed(before.Size(), false);
    for (const auto& [from, to] : regions)
        for (std::size_t k = from; k < to && k < listed.size(); ++k)
            listed[k] = true;
    std::size_t differences = 0;
    for (std::size_t k = 0; k < before.Size(); ++k)
        if (!listed[k] && before.Bytes()[k] != after.Bytes()[k] && differences++ < 5)
            ADD_FAILURE() << "byte 0x" << std::hex << k << " changed outside the written regions";
    EXPECT_EQ(differences, 0u);
}

// The writer's input as the export's common phase hands it over: every slot
// lacking a name holds a placeholder with no levels.
inline std::vector<TeamRecord> With_Placeholders(std::vector<TeamRecord> teams)
{
    for (std::size_t e = 0; e < teams.size(); ++e)
        for (int s = 0; s < SlotCount; ++s) {
            PlayerRecord& p = teams[e].Players[static_cast<std::size_t>(s)];
            if (!p.FirstName.empty() && !p.LastName.empty())
                continue;
            p.FirstName = "John";
            p.LastName = "Doe " + std::to_string(static_cast<int>(e) * SlotCount + s);
            p.Att.fill(0);
        }
    return teams;
}

// The message of an export that exportTo refuses; the image it was to patch
// must be byte for byte as it was.
inline std::string Export_Refusal(const RomImage& image,
                                  const std::function<void(RomImage&)>& exportTo)
{
    RomImage target = image;
    try {
        exportTo(target);
    } catch (const ImageError& error) {
        EXPECT_EQ(target.Bytes(), image.Bytes()) << "a refused export changed the image";
        return error.what();
    }
    ADD_FAILURE() << "the export was not refused";
    return {};
}

// Team 0 given levels that the 30- and 32-player records do not hold (the
// quarterback's BB, AG and CO, the lineman's own levels, the kicker's AB), so
// that a test can check what the reader supplies instead.
inline void Set_Short_Record_Probe(std::vector<TeamRecord>& teams)
{
    PlayerRecord& qb = teams[0].Players[0];
    qb.Att[7] = 9;  // PC
    qb.Att[8] = 10; // PA
    qb.Att[9] = 8;  // AR
    qb.Att[4] = 14; // BB, AG and CO are not stored
    qb.Att[5] = 14;
    qb.Att[10] = 14;
    PlayerRecord& kicker = teams[0].Players[56];
    kicker.Att[7] = 12; // KA
    kicker.Att[8] = 3;
    PlayerRecord& punter = teams[0].Players[63];
    punter.Att[6] = 11; // KP
    punter.Att[7] = 5;  // AB
    PlayerRecord& lineman = teams[0].Players[28];
    lineman.Att[6] = 15;
    lineman.Att[9] = 15;
}

// What the reader gives for the probe's players.
inline void Expect_Short_Record_Supplied(const std::vector<TeamRecord>& read)
{
    const PlayerRecord& rqb = read[0].Players[0];
    EXPECT_EQ(rqb.Att[10], 9); // (9 + 10 + 8) / 3
    EXPECT_EQ(rqb.Att[4], 1);
    EXPECT_EQ(rqb.Att[5], 2);
    EXPECT_EQ(read[0].Players[56].Att[8], 12); // AB = KA
    EXPECT_EQ(read[0].Players[56].Att[4], 3);
    EXPECT_EQ(read[0].Players[56].Att[5], 7);
    EXPECT_EQ(read[0].Players[63].Att[6], 11);
    EXPECT_EQ(read[0].Players[63].Att[7], 5);
    const PlayerRecord& rol = read[0].Players[28];
    for (int k = 6; k <= 10; ++k)
        EXPECT_EQ(rol.Att[static_cast<std::size_t>(k)], 0) << k;
    EXPECT_EQ(rol.Att[4], 3);
    EXPECT_EQ(rol.Att[5], 7);
}

// The program's state right after importing roster choice of the image.
inline ProgramState Imported_State(const RomImage& image, int16_t edition, int16_t choice)
{
    ProgramState state;
    New_Roster(state, {2024, 1, 2});
    state.TeamCount = Read_Rom_Roster(state, edition, state.Teams, image, false, choice);
    state.CurrentEdition = edition;
    return state;
}

} // namespace grv
