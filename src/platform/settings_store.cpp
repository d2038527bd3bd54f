#include "platform/settings_store.h"

#include "platform/installable.h"

#include <QSettings>
#include <QVariant>

namespace qv {
namespace {

QString value_path(const QString& section, const QString& key) { return section + QLatin1Char('/') + key; }

// Whether the values live in the Windows registry, which is read afresh at
// every value (and whose sync flushes the key to the disk).
bool in_registry([[maybe_unused]] const QSettings& settings) {
#ifdef Q_OS_WIN
    return settings.format() == QSettings::NativeFormat;
#else
    return false;
#endif
}

}  // namespace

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
    return settings_->value(value_path(section, key)).toString();
}

bool QtSettingsStore::holds(const QString& section, const Values& values) const {
    for (const auto& [key, value] : values) {
        // A hand-edited value that reads as something else (a list, say)
        // is not the text.
        const QVariant stored = settings_->value(value_path(section, key));
        if (stored.typeId() != QMetaType::QString || stored.toString() != value) return false;
    }
    return true;
}

void QtSettingsStore::write_strings(const QString& section, const Values& values) {
    // What another process wrote since the file was last read counts: a sync
    // with nothing of our own to write only reads the file again, and only
    // when it has changed.
    if (!in_registry(*settings_)) settings_->sync();
    if (holds(section, values)) return;
    for (const auto& [key, value] : values) settings_->setValue(value_path(section, key), value);
    settings_->sync();
}

SettingsStore& settings_store() { return Installable<SettingsStore, QtSettingsStore>::current(); }

SettingsStore* set_settings_store(SettingsStore* store) {
    return Installable<SettingsStore, QtSettingsStore>::install(store);
}

ProgramSettingsStore::ProgramSettingsStore() : previous_(set_settings_store(&store_)) {}

ProgramSettingsStore::~ProgramSettingsStore() { set_settings_store(previous_); }

}  // namespace qv
