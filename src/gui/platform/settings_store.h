// The per-user store of the recent-file list on top of QSettings, read and
// written at every call so that another running copy's change shows at once.
// No call waits on the store's lock longer than StoreLockWait; a write that
// gives up leaves the store as it was.
#pragma once

#include "documents/recent_files.h"

#include <QString>
#include <chrono>

namespace grv {

// How long a write waits for another running copy to let go of the store.
constexpr std::chrono::milliseconds StoreLockWait{250};

class QtSettingsStore : public SettingsStore
{
  public:
    // The user's own store, application "GRVkit99".
    QtSettingsStore();
    // A store in an INI file of its own (tests).
    explicit QtSettingsStore(const QString& iniPath);

    std::string Read_Value(const std::string& section, const std::string& key) override;
    void Write_Value(const std::string& section, const std::string& key,
                     const std::string& value) override;

  private:
    QString IniPath; // empty: the user's store
};

} // namespace grv
