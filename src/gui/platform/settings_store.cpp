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

// QSettings takes "<file>.lock" before it writes and waits on it without end
// when it cannot be taken or removed (a folder there, a stale lock in a
// read-only folder). So we take it ourselves first, within the bound, and
// let go at once for QSettings to take it.
bool Lock_Comes_Free(const QString& storeFile)
{
    QLockFile lock(storeFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockTime);
    if (!lock.tryLock(StoreLockWait))
        return false;
    lock.unlock();
    return true;
}

} // namespace

QtSettingsStore::QtSettingsStore() = default;

QtSettingsStore::QtSettingsStore(const QString& iniPath) : IniPath(iniPath) {}

std::string QtSettingsStore::Read_Value(const std::string& section, const std::string& key)
{
    // Reading takes no lock (QSettings replaces the file whole when it writes)
    // as long as no change is left pending; see Write_Value.
    const auto store = Open_Store(IniPath);
    store->beginGroup(Path_To_QString(section));
    return Path_From_QString(store->value(Path_To_QString(key)).toString());
}

void QtSettingsStore::Write_Value(const std::string& section, const std::string& key,
                                  const std::string& value)
{
    const auto store = Open_Store(IniPath);
    // Give up before anything is set: a change QSettings cannot write stays
    // pending in its cache for the whole process, shows at every later read,
    // and is written (lock and all) again by every later QSettings object.
    // isWritable also makes the store's folder, which the lock needs.
    if (!store->isWritable() || !Lock_Comes_Free(store->fileName()))
        return;
    store->beginGroup(Path_To_QString(section));
    store->setValue(Path_To_QString(key), Path_To_QString(value));
    store->endGroup();
    // Nothing is left pending after this, so the destructor does not write.
    store->sync();
}

} // namespace grv
