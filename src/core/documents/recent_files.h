// The four-entry recent-file list, kept in the per-user store (section
// "recent", keys "0".."3") and read from it at every call, never cached.
#pragma once

#include <map>
#include <string>

namespace grv {

// The per-user settings store under the application name "GRVkit99".
class SettingsStore
{
  public:
    virtual ~SettingsStore() = default;
    // A missing value reads as empty.
    virtual std::string Read_Value(const std::string& section, const std::string& key) = 0;
    virtual void Write_Value(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
};

// A store held in memory, for tests and tools.
class MemorySettingsStore : public SettingsStore
{
  public:
    std::string Read_Value(const std::string& section, const std::string& key) override;
    void Write_Value(const std::string& section, const std::string& key,
                     const std::string& value) override;
    std::map<std::pair<std::string, std::string>, std::string> Values;
};

constexpr int RecentFileCount = 4;

// Entry index 0..3 (0 = most recent); empty when missing.
std::string Recent_File(SettingsStore& store, int index);

// Puts path at the head; an equal entry (case counts, the last one wins) moves up.
void Add_Recent_File(SettingsStore& store, const std::string& path);

// Removes entry index; the entries below move up and entry 3 becomes empty.
void Remove_Recent_File(SettingsStore& store, int index);

// The menu caption of a recent entry: "&", index + 1, a blank and the path
// with every "&" doubled.
std::string Recent_File_Caption(int index, const std::string& path);

} // namespace grv
