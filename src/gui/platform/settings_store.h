// The per-user store of the recent-file list: read through QSettings at every
// call, so that another running copy's change shows at once, and written by
// the program itself in the form QSettings reads. A change waits on the
// store's lock once, no longer than StoreLockWait, and is written whole
// through the atomic writer; one that gives up or cannot be written leaves
// the store's file as it was.
#pragma once

#include "documents/recent_files.h"

#include <QString>
#include <chrono>

namespace grv {

// How long a change waits for another running copy to let go of the store.
constexpr std::chrono::milliseconds StoreLockWait{250};

class QtSettingsStore : public SettingsStore
{
  public:
    // The user's own store, application "GRVkit99".
    QtSettingsStore();
    // A store in an INI file of its own (tests).
    explicit QtSettingsStore(const QString& iniPath);

    std::string Read_Value(const std::string& section, const std::string& key) override;
    void
    Change_Values(const std::string& section, const std::vector<std::string>& keys,
                  const std::function<void(std::vector<std::string>& values)>& change) override;

  private:
    QString IniPath; // empty: the user's store
};

} // namespace grv
