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

// Whether a file was read, and why not when it was refused.
struct DataFileResult
{
    bool Opened = false;
    // A sentence of our own that says why the file was refused, without its
    // path (the caller shows that); empty when the file was read.
    std::string Cause;

    explicit operator bool() const { return Opened; }
};

// Reads path; Opened when the whole file was read and is now the roster.
// When it is refused (no such file, one that cannot be read, another magic,
// an impossible team count, a file that ends before its records) the roster,
// TeamCount and GeneralInformation are as before the call, and Cause says
// why. Bytes after the general information are ignored.
DataFileResult Open_Data_File(ProgramState& state, const std::string& path);

// The same reading over bytes already in memory.
DataFileResult Read_Data_File_Bytes(ProgramState& state, const std::string& bytes);

// True when the file at path can be read and begins with the magic: a data
// file of ours, whole or not, which Save As may replace without asking.
bool Has_Data_File_Magic(const std::string& path);

} // namespace grv
