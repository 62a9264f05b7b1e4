#include "platform/settings_store.h"

#include "documents/file_io.h"
#include "platform/store_text.h"
#include "platform/text_conversion.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace grv {

namespace {

const QString ApplicationName = QStringLiteral("GRVkit99");

// A lock whose holder cannot be told dead by its process is judged stale by
// its age; ours judges it as QSettings' own lock does (QLockFile's default).
constexpr std::chrono::milliseconds StaleLockTime{30000};

// A fresh object at every call: QSettings caches, and another running copy's
// change must show at our next read. Only ever read: nothing is set on it, so
// nothing is left pending that a later object would try to write.
std::unique_ptr<QSettings> Open_Store(const QString& iniPath)
{
    if (iniPath.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           ApplicationName, ApplicationName);
    return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

long long Milliseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// QSettings keeps a file it has read until its size or its modification time,
// to the millisecond, changes. A change written within the millisecond of the
// one before (or on a file system with coarse times) is therefore dated just
// after it, so that every reader sees it.
void Date_After(const std::string& path, const timespec& before)
{
    struct stat now
    {
    };
    for (const long long step : {1LL, 2000LL}) {
        if (::stat(path.c_str(), &now) != 0 || Milliseconds(now.st_mtim) > Milliseconds(before))
            return;
        const long long when = Milliseconds(before) + step;
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(when / 1000), (when % 1000) * 1000000}};
        if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
            return;
    }
}

} // namespace

QtSettingsStore::QtSettingsStore() = default;

QtSettingsStore::QtSettingsStore(const QString& iniPath) : IniPath(iniPath) {}

std::string QtSettingsStore::Read_Value(const std::string& section, const std::string& key)
{
    // Reading takes no lock: the file is only ever replaced whole.
    const auto store = Open_Store(IniPath);
    store->beginGroup(Path_To_QString(section));
    return Path_From_QString(store->value(Path_To_QString(key)).toString());
}

void QtSettingsStore::Change_Values(
    const std::string& section, const std::vector<std::string>& keys,
    const std::function<void(std::vector<std::string>& values)>& change)
{
    const QString storeFile = Open_Store(IniPath)->fileName();
    // The lock and the new file are made in the store's folder.
    if (!QDir().mkpath(QFileInfo(storeFile).absolutePath()))
        return;
    // Another copy of the program, or of an older one that writes through
    // QSettings, takes "<file>.lock" while it writes. We wait for it once,
    // within the bound, and hold it until the new file is in place, so that
    // no other write falls between the values read and the values written.
    QLockFile lock(storeFile + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockTime);
    if (!lock.tryLock(StoreLockWait))
        return;

    const std::string path = Path_From_QString(storeFile);
    struct stat before
    {
    };
    const bool existed = ::stat(path.c_str(), &before) == 0;
    std::string text;
    if (existed) {
        // Every other line of the file is kept, so a file we cannot read is
        // left alone.
        try {
            text = Read_File_Bytes(path);
        } catch (const FileError&) {
            return;
        }
    }

    const auto store = Open_Store(IniPath);
    store->beginGroup(Path_To_QString(section));
    std::vector<std::string> values;
    for (const std::string& key : keys)
        values.push_back(Path_From_QString(store->value(Path_To_QString(key)).toString()));
    change(values);
    if (values.size() != keys.size())
        return;

    std::vector<std::pair<QString, QString>> changed;
    for (std::size_t i = 0; i < keys.size(); ++i)
        changed.emplace_back(Path_To_QString(keys[i]), Path_To_QString(values[i]));
    const QByteArray old = QByteArray::fromStdString(text);
    const QByteArray now = Ini_Text_With_Values(old, Path_To_QString(section), changed);
    if (existed && now == old)
        return;
    // Our own writer checks every write, so a change that cannot be written
    // whole (no room, a file-size limit, a folder that takes no new file)
    // leaves the store as it was.
    try {
        Write_File_Atomically(path, now.toStdString());
    } catch (const FileError&) {
        return;
    }
    if (existed)
        Date_After(path, before.st_mtim);
}

} // namespace grv
