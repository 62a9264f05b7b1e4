// The four-entry recent-file list, kept in the per-user store (section
// "recent", keys "0".."3") and read from it at every call, never cached.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace grv {

// The per-user settings store under the application name "GRVkit99".
class SettingsStore
{
  public:
    virtual ~SettingsStore() = default;
    // A missing value reads as empty.
    virtual std::string Read_Value(const std::string& section, const std::string& key) = 0;
    // One change of several values of a section: reads them (one per key, in
    // the keys' order), lets change edit them in place (one value per key
    // stays) and writes them all; a change the store cannot make now is
    // dropped whole.
    virtual void
    Change_Values(const std::string& section, const std::vector<std::string>& keys,
                  const std::function<void(std::vector<std::string>& values)>& change) = 0;
};

// A store held in memory, for tests and tools.
class MemorySettingsStore : public SettingsStore
{
  public:
    std::string Read_Value(const std::string& section, const std::string& key) override;
    void
    Change_Values(const std::string& section, const std::vector<std::string>& keys,
                  const std::function<void(std::vector<std::string>& values)>& change) override;
    // Sets one value directly, to fill the store.
    void Write_Value(const std::string& section, const std::string& key, const std::string& value);
    std::map<std::pair<std::string, std::string>, std::string> Values;
};

constexpr int RecentFileCount = 4;

// Entry index 0..3 (0 = most recent); empty when missing.
std::string Recent_File(SettingsStore& store, int index);

// Puts path at the head; an equal entry (case counts, the last one wins) moves
// up. The list changes as one change of the store: whole or not at all.
void Add_Recent_File(SettingsStore& store, const std::string& path);

// Removes entry index; the entries below move up and entry 3 becomes empty.
// The list changes as one change of the store: whole or not at all.
void Remove_Recent_File(SettingsStore& store, int index);

// The menu caption of a recent entry: "&", index + 1, a blank and the path
// with every "&" doubled.
std::string Recent_File_Caption(int index, const std::string& path);

} // namespace grv
