/*
 * Keeps the list of recently opened paths in one SettingsStore section, with one key per position
 * and the most recent path at key 0. Each edit is a single Change_Values call over all keys, whose
 * callback rewrites the whole list in place, so entries shifted by one change are written
 * together. MemorySettingsStore backs the store with a map keyed by section and key.
 * Recent_File_Caption formats an entry for a menu.
 */
#include "documents/recent_files.h"

namespace grv {
namespace {

const char* const RecentSection = "recent";

std::string Entry_Key(int index)
{
    return std::to_string(index);
}

bool Valid_Index(int index)
{
    return index >= 0 && index < RecentFileCount;
}

// Every entry takes part in every change, so the list is written whole.
const std::vector<std::string>& Entry_Keys()
{
    // Built once, on first use: keys "0" to "3" in list order, matching the indices of the entry
    // vector.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (int a = 0; a < RecentFileCount; ++a)
            all.push_back(Entry_Key(a));
        return all;
    }();
    return keys;
}

} // namespace

std::string MemorySettingsStore::Read_Value(const std::string& section, const std::string& key)
{
    const auto found = Values.find({section, key});
    return found == Values.end() ? std::string() : found->second;
}

void MemorySettingsStore::Change_Values(
    const std::string& section, const std::vector<std::string>& keys,
    const std::function<void(std::vector<std::string>& values)>& change)
{
    // Missing keys read as empty and are created by the write-back. The memory store never drops a
    // change.
    std::vector<std::string> values;
    for (const std::string& key : keys)
        values.push_back(Read_Value(section, key));
    change(values);
    for (std::size_t i = 0; i < keys.size(); ++i)
        Values[{section, keys[i]}] = values[i];
}

void MemorySettingsStore::Write_Value(const std::string& section, const std::string& key,
                                      const std::string& value)
{
    Values[{section, key}] = value;
}

std::string Recent_File(SettingsStore& store, int index)
{
    if (!Valid_Index(index))
        return {};
    return store.Read_Value(RecentSection, Entry_Key(index));
}

void Add_Recent_File(SettingsStore& store, const std::string& path)
{
    store.Change_Values(RecentSection, Entry_Keys(), [&](std::vector<std::string>& entry) {
        // The last equal entry wins; without one the oldest entry drops out.
        std::size_t k = RecentFileCount - 1;
        // With A, B, C, D and path C, k is 2, entries 2 and 1 shift down, and the list becomes C,
        // A, B, D. With path E, k stays 3 and D drops out.
        for (std::size_t a = 0; a < RecentFileCount; ++a)
            if (entry[a] == path)
                k = a;
        // c is unsigned but the loop stops at 1, so k = 0 skips it and nothing wraps.
        for (std::size_t c = k; c >= 1; --c)
            entry[c] = entry[c - 1];
        entry[0] = path;
    });
}

void Remove_Recent_File(SettingsStore& store, int index)
{
    if (!Valid_Index(index))
        return;
    store.Change_Values(RecentSection, Entry_Keys(), [&](std::vector<std::string>& entry) {
        // Removing index 1 from A, B, C, D gives A, C, D and an empty last entry.
        for (std::size_t i = static_cast<std::size_t>(index); i < RecentFileCount - 1; ++i)
            entry[i] = entry[i + 1];
        entry[RecentFileCount - 1].clear();
    });
}

std::string Recent_File_Caption(int index, const std::string& path)
{
    // A doubled & shows as a literal ampersand rather than a menu shortcut, so "a&b" at index 0
    // becomes "&1 a&&b".
    std::string caption = "&" + std::to_string(index + 1) + " ";
    for (const char c : path) {
        caption.push_back(c);
        if (c == '&')
            caption.push_back('&');
    }
    return caption;
}

} // namespace grv
