#include "platform/settings_store.h"

#include "platform/installable.h"

#include <QSettings>

namespace qv {

QtSettingsStore::QtSettingsStore()
#ifdef Q_OS_WIN
    : settings_(std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat)) {
}
#else
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvel"),
                                            QStringLiteral("Quorvel_v_2.1"))) {
}
#endif

QtSettingsStore::QtSettingsStore(const QString& ini_file)
    : settings_(std::make_unique<QSettings>(ini_file, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

bool QtSettingsStore::has_section(const QString& section) const {
    return settings_->childGroups().contains(section);
}

QString QtSettingsStore::read_string(const QString& section, const QString& key) const {
    return settings_->value(section + QLatin1Char('/') + key).toString();
}

void QtSettingsStore::write_string(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(section + QLatin1Char('/') + key, value);
    settings_->sync();
}

SettingsStore& settings_store() { return Installable<SettingsStore, QtSettingsStore>::current(); }

SettingsStore* set_settings_store(SettingsStore* store) {
    return Installable<SettingsStore, QtSettingsStore>::install(store);
}

ProgramSettingsStore::ProgramSettingsStore() : previous_(set_settings_store(&store_)) {}

ProgramSettingsStore::~ProgramSettingsStore() { set_settings_store(previous_); }

}  // namespace qv
