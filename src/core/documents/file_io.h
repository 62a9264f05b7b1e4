// Whole-file reading and the atomic replacement that every file the program
// writes goes through, so that a failed write never damages the old file.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A file about to be replaced no longer holds what was read from it.
class FileChangedError : public FileError
{
  public:
    using FileError::FileError;
};

// Whether the chunk of a file at offset holds the bytes that were read there.
// Called for the whole file, chunk by chunk in order, chunks of any size.
using HeldBytesCheck = std::function<bool(std::size_t offset, std::string_view chunk)>;

// Write_File_Atomically, but the file at path is replaced only while it still
// holds what was read from it: readSize bytes, every chunk of them passing
// holdsAsRead. The file is compared once the new one is complete, just before
// the rename, in chunks and without a copy of it; otherwise throws
// FileChangedError and the file stays as it is now. For a file read, changed
// in memory and written back, so that a change made meanwhile by another
// program is never overwritten.
void Replace_File_If_Unchanged(const std::string& path, const std::string& bytes,
                               std::size_t readSize, const HeldBytesCheck& holdsAsRead);

// Throws FileError when the existing file at path (links followed) could not
// be replaced by Write_File_Atomically: a folder, a device or pipe, a file
// without write permission, or a folder that cannot take the new file.
// Nothing happens for a path that does not exist.
void Check_Replaceable(const std::string& path);

// True when path names an existing regular file (links followed).
bool File_Exists(const std::string& path);

} // namespace grv
