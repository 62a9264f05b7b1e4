#include "documents/recent_files.h"

#include <array>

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

} // namespace

std::string MemorySettingsStore::Read_Value(const std::string& section, const std::string& key)
{
    const auto found = Values.find({section, key});
    return found == Values.end() ? std::string() : found->second;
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
    std::array<std::string, RecentFileCount> entry;
    for (int a = 0; a < RecentFileCount; ++a)
        entry[static_cast<std::size_t>(a)] = Recent_File(store, a);

    // The last equal entry wins; without one the oldest entry drops out.
    int k = RecentFileCount - 1;
    for (int a = 0; a < RecentFileCount; ++a)
        if (entry[static_cast<std::size_t>(a)] == path)
            k = a;
    for (int c = k; c >= 1; --c)
        store.Write_Value(RecentSection, Entry_Key(c), entry[static_cast<std::size_t>(c - 1)]);
    store.Write_Value(RecentSection, Entry_Key(0), path);
}

void Remove_Recent_File(SettingsStore& store, int index)
{
    if (!Valid_Index(index))
        return;
    for (int i = index; i < RecentFileCount - 1; ++i)
        store.Write_Value(RecentSection, Entry_Key(i), Recent_File(store, i + 1));
    store.Write_Value(RecentSection, Entry_Key(RecentFileCount - 1), "");
}

std::string Recent_File_Caption(int index, const std::string& path)
{
    std::string caption = "&" + std::to_string(index + 1) + " ";
    for (const char c : path) {
        caption.push_back(c);
        if (c == '&')
            caption.push_back('&');
    }
    return caption;
}

} // namespace grv
