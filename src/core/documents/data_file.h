// The roster data file (.grv): magic "GRV Data 01.00", team count, team
// records and the general-information record, little-endian, no padding.
#pragma once

#include "model/program_state.h"

#include <string>

namespace grv {

// The file's bytes for the current roster. A text longer than 65,535 bytes
// cannot be stored: FileError naming the field rather than a wrong length.
std::string Data_File_Bytes(const ProgramState& state);

// Writes the current roster to path atomically; throws FileError naming the
// file and the cause, and then leaves an existing file as it was.
void Save_Data_File(const ProgramState& state, const std::string& path);

// Reads path; true when the whole file was read and is now the roster. On
// false (no such file, another magic, a negative count, a file that ends
// before its records) the roster, TeamCount and GeneralInformation are as
// before the call. Bytes after the general information are ignored.
bool Open_Data_File(ProgramState& state, const std::string& path);

// The same reading over bytes already in memory.
bool Read_Data_File_Bytes(ProgramState& state, const std::string& bytes);

} // namespace grv
