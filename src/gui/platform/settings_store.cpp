#include "platform/settings_store.h"

#include "platform/text_conversion.h"

#include <QSettings>
#include <memory>

namespace grv {

namespace {

const QString ApplicationName = QStringLiteral("GRVkit99");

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
    const auto store = Open_Store(IniPath);
    store->beginGroup(Path_To_QString(section));
    return Path_From_QString(store->value(Path_To_QString(key)).toString());
}

void QtSettingsStore::Write_Value(const std::string& section, const std::string& key,
                                  const std::string& value)
{
    const auto store = Open_Store(IniPath);
    store->beginGroup(Path_To_QString(section));
    store->setValue(Path_To_QString(key), Path_To_QString(value));
    store->endGroup();
    store->sync();
}

} // namespace grv
