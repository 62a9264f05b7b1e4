#include "documents/settings_file.h"

#include "documents/file_io.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace grv {
namespace {

constexpr std::size_t MaxValueLength = 254;
// A settings file is a few lines; anything far larger is not one.
constexpr std::size_t MaxSettingsFileSize = 16u << 20;

bool Is_Blank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && Is_Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Is_Blank(text.back()))
        text.remove_suffix(1);
    return text;
}

char Ascii_Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Same_Name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Ascii_Lower(a[i]) != Ascii_Lower(b[i]))
            return false;
    return true;
}

// One line of the file, without its line break and without a trailing CR.
struct Line
{
    std::string_view Text; // a view into the content, so its offset is known
};

std::vector<Line> Split_Lines(std::string_view content)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        Line line{content.substr(start, end - start)};
        if (!line.Text.empty() && line.Text.back() == '\r')
            line.Text.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The name of a section header line, or nothing when the line is no header.
bool Section_Name(std::string_view line, std::string_view& name)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return false;
    line.remove_prefix(1);
    const auto close = line.find(']');
    name = Trim(close == std::string_view::npos ? line : line.substr(0, close));
    return true;
}

// The key and value of a key=value line; false for a line without "=".
bool Key_Value(std::string_view line, std::string_view& key, std::string_view& value)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

// Where a key lives: the first section of that name and the first such key
// in it, as the desktop's private-profile routines look them up.
struct Location
{
    bool SectionFound = false;
    std::size_t SectionEnd = 0; // index after the section's last non-empty line
    bool KeyFound = false;
    std::size_t KeyLine = 0;
};

Location Find(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Location where;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (Section_Name(lines[i].Text, name)) {
            if (inSection)
                break;
            if (Same_Name(name, section)) {
                inSection = true;
                where.SectionFound = true;
                where.SectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!Trim(lines[i].Text).empty())
            where.SectionEnd = i + 1;
        std::string_view k, v;
        if (!where.KeyFound && Key_Value(lines[i].Text, k, v) && Same_Name(k, key)) {
            where.KeyFound = true;
            where.KeyLine = i;
        }
    }
    return where;
}

// Cuts to 254 bytes, backing off so that a UTF-8 sequence is never split.
std::string Cut_Value(std::string_view value)
{
    const auto nul = value.find('\0');
    if (nul != std::string_view::npos)
        value = value.substr(0, nul);
    if (value.size() <= MaxValueLength)
        return std::string(value);
    std::size_t cut = MaxValueLength;
    for (int back = 0; back < 3 && cut > 0; ++back) {
        if ((static_cast<unsigned char>(value[cut]) & 0xC0) != 0x80)
            break;
        --cut;
    }
    // value[cut] continues a sequence only when the input is no valid UTF-8.
    if ((static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
        cut = MaxValueLength;
    return std::string(value.substr(0, cut));
}

bool Has_Line_Break(std::string_view text)
{
    return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

// Only names and values that read back as written can be stored: a line
// break would split the line and smuggle in lines of its own.
bool Storable(std::string_view section, std::string_view key, std::string_view value)
{
    return !Trim(section).empty() && !Trim(key).empty() && !Has_Line_Break(section) &&
           !Has_Line_Break(key) && !Has_Line_Break(value) &&
           section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos &&
           Trim(key).front() != '[' && section.find('\0') == std::string_view::npos &&
           key.find('\0') == std::string_view::npos && value.find('\0') == std::string_view::npos;
}

} // namespace

std::string Ini_Lookup(const std::string& content, const std::string& section,
                       const std::string& key)
{
    const std::vector<Line> lines = Split_Lines(content);
    const Location where = Find(lines, section, key);
    if (!where.KeyFound)
        return {};
    std::string_view k, v;
    Key_Value(lines[where.KeyLine].Text, k, v);
    return Cut_Value(v);
}

std::string Ini_Store(const std::string& content, const std::string& section,
                      const std::string& key, const std::string& value)
{
    if (!Storable(section, key, value))
        return content;
    const std::vector<Line> lines = Split_Lines(content);
    const Location where = Find(lines, section, key);
    auto offset_of = [&](std::size_t line) {
        return static_cast<std::size_t>(lines[line].Text.data() - content.data());
    };

    if (where.KeyFound) {
        // The key keeps its own spelling and place; only the value changes.
        const Line& line = lines[where.KeyLine];
        std::string_view k, v;
        Key_Value(line.Text, k, v);
        const std::size_t start = offset_of(where.KeyLine);
        return content.substr(0, start) + std::string(k) + "=" + value +
               content.substr(start + line.Text.size());
    }

    // New lines follow the file's own line breaks.
    const std::string newLine = content.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const std::string entry = key + "=" + value + newLine;
    if (where.SectionFound && where.SectionEnd < lines.size()) {
        const std::size_t at = offset_of(where.SectionEnd);
        return content.substr(0, at) + entry + content.substr(at);
    }
    std::string out = content;
    // End the last line first; a final CR only lacks its LF, and another CR
    // would become part of that line.
    if (!out.empty() && out.back() == '\r')
        out.push_back('\n');
    else if (!out.empty() && out.back() != '\n')
        out.append(newLine);
    if (!where.SectionFound)
        out.append("[").append(section).append("]").append(newLine);
    out.append(entry);
    return out;
}

std::string Get_Ini_Value(const std::string& path, const std::string& section,
                          const std::string& key)
{
    try {
        return Ini_Lookup(Read_File_Bytes(path, MaxSettingsFileSize), section, key);
    } catch (const FileError&) {
        return {};
    }
}

bool Write_Ini_Value(const std::string& path, const std::string& section, const std::string& key,
                     const std::string& value)
{
    if (!Storable(section, key, value))
        return false;
    std::string content;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // A file that is there but cannot be read must not be replaced by one
        // that holds only this key.
        try {
            content = Read_File_Bytes(path, MaxSettingsFileSize);
        } catch (const FileError&) {
            return false;
        }
    } else if (error) {
        return false;
    }
    try {
        Write_File_Atomically(path, Ini_Store(content, section, key, value));
    } catch (const FileError&) {
        return false;
    }
    return true;
}

} // namespace grv
