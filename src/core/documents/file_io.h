// Whole-file reading and the atomic replacement that every file the program
// writes goes through, so that a failed write never damages the old file.
#pragma once

#include <stdexcept>
#include <string>

namespace grv {

// A file could not be read or written; what() is a sentence a user can read.
class FileError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The whole file as bytes; throws FileError when it cannot be read.
// Files larger than maxBytes are refused rather than loaded.
std::string Read_File_Bytes(const std::string& path, std::size_t maxBytes = 256u << 20);

// At most the first count bytes (all of a shorter file); throws FileError.
std::string Read_File_Start(const std::string& path, std::size_t count);

// Writes bytes to a temporary file beside path and renames it over path once
// complete. A symbolic link is followed to the file it names, the old file's
// permissions are kept, and an existing file that may not be written is
// refused before anything is written. Throws FileError.
void Write_File_Atomically(const std::string& path, const std::string& bytes);

// Throws FileError when the existing file at path (links followed) could not
// be replaced by Write_File_Atomically: a folder, a device or pipe, a file
// without write permission, or a folder that cannot take the new file.
// Nothing happens for a path that does not exist.
void Check_Replaceable(const std::string& path);

// True when path names an existing regular file (links followed).
bool File_Exists(const std::string& path);

} // namespace grv
