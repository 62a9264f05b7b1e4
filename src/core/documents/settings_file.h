// The settings file grvkit99.ini: sections in brackets and key=value lines,
// read and written in the manner of the desktop's private-profile files.
#pragma once

#include <string>

namespace grv {

// The value of key in section of the file at path: empty when the file, the
// section or the key is missing; at most 254 bytes (never a cut UTF-8 sequence).
std::string Get_Ini_Value(const std::string& path, const std::string& section,
                          const std::string& key);

// Writes key=value into section, in place where the key stands, appended to
// its section where it does not, the section appended where it is missing;
// every other line is kept. The file is replaced atomically; false on failure,
// also for a file that exists but cannot be read, and for names or values
// that would not read back (a line break or NUL, an empty or malformed name).
bool Write_Ini_Value(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& value);

// Pure text forms of the two, used by the file routines above. Ini_Store
// gives the content unchanged for what Write_Ini_Value would refuse.
std::string Ini_Lookup(const std::string& content, const std::string& section,
                       const std::string& key);
std::string Ini_Store(const std::string& content, const std::string& section,
                      const std::string& key, const std::string& value);

} // namespace grv
