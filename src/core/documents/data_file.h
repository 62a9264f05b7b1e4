// The roster data file (.grv): magic "GRV Data 01.00", team count, team
// records and the general-information record, little-endian, no padding.
#pragma once

#include "model/program_state.h"

#include <string>

namespace grv {

// The file's bytes for the current roster.
std::string Data_File_Bytes(const ProgramState& state);

// Writes the current roster to path atomically; throws FileError.
void Save_Data_File(const ProgramState& state, const std::string& path);

// Reads path; true when the whole file was read and is now the roster. On
// false the roster, TeamCount and GeneralInformation are as before the call.
bool Open_Data_File(ProgramState& state, const std::string& path);

// The same reading over bytes already in memory.
bool Read_Data_File_Bytes(ProgramState& state, const std::string& bytes);

} // namespace grv
