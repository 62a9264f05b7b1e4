#include "platform/settings_store.h"

#include "platform/text_conversion.h"

#include <QLockFile>
#include <QSettings>
#include <memory>

namespace grv {

namespace {

const QString ApplicationName = QStringLiteral("GRVkit99");

// A lock whose holder cannot be told dead by its process is judged stale by
// its age; ours judges it as QSettings' own lock does (QLockFile's default).
constexpr std::chrono::milliseconds StaleLockTime{30000};

// A fresh object at every call: QSettings caches, and another running copy's
// change must show at our next read.
std::unique_ptr<QSettings> Open_Store(const QString& iniPath)
{
    if (iniPath.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           ApplicationName, ApplicationName);
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

} // namespace

QtSettingsStore::QtSettingsStore() = default;

QtSettingsStore::QtSettingsStore(const QString& iniPath) : IniPath(iniPath) {}

std::string QtSettingsStore::Read_Value(const std::string& section, const std::string& key)
{
    // Reading takes no lock (QSettings replaces the file whole when it writes)
    // as long as no change is left pending; see Change_Values.
    const auto store = Open_Store(IniPath);
    store->beginGroup(Path_To_QString(section));
    return Path_From_QString(store->value(Path_To_QString(key)).toString());
}

void QtSettingsStore::Change_Values(
    const std::string& section, const std::vector<std::string>& keys,
    const std::function<void(std::vector<std::string>& values)>& change)
{
    QString storeFile;
    {
        const auto probe = Open_Store(IniPath);
        // isWritable also makes the store's folder, which the lock needs.
        if (!probe->isWritable())
            return;
        storeFile = probe->fileName();
    }
    // QSettings takes "<file>.lock" before it writes and waits on it without
    // end when it cannot be taken or removed (a folder there, a stale lock in
    // a read-only folder). So we take it ourselves first, once, within the
    // bound, and give up before anything is set: a change QSettings cannot
    // write stays pending in its cache for the whole process, shows at every
    // later read, and is written (lock and all) again by every later object.
    QLockFile lock(storeFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockTime);
    if (!lock.tryLock(StoreLockWait))
        return;

    // Read while the lock is ours, so that no other copy's write falls
    // between the values read and the values written.
    const auto store = Open_Store(IniPath);
    store->beginGroup(Path_To_QString(section));
    std::vector<std::string> values;
    for (const std::string& key : keys)
        values.push_back(Path_From_QString(store->value(Path_To_QString(key)).toString()));
    change(values);

    // QSettings must take the lock itself to write; in the moment between,
    // another copy may take it, and our sync then waits for that copy. The
    // sync rereads the file under the lock and replaces it whole, so every
    // value set here lands together or none does.
    lock.unlock();
    for (std::size_t i = 0; i < keys.size(); ++i)
        store->setValue(Path_To_QString(keys[i]), Path_To_QString(values[i]));
    store->endGroup();
    // Nothing is left pending after this, so the destructor does not write.
    store->sync();
}

} // namespace grv
