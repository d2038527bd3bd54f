#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QSettings;

// Per-user settings of the program (the recent-files list) behind an
// interface: string values under named sections.

namespace qv {

class SettingsStore {
public:
    // Texts by their keys, in the order they are written.
    using Values = std::vector<std::pair<QString, QString>>;

    virtual ~SettingsStore() = default;
    // True when the section holds at least one value.
    virtual bool has_section(const QString& section) const = 0;
    // The stored text; a missing value reads as empty text.
    virtual QString read_string(const QString& section, const QString& key) const = 0;
    // Stores the texts at once and together (an empty text is stored too):
    // one commit of the store, so that a list of values costs one write to
    // the disk.
    virtual void write_strings(const QString& section, const Values& values) = 0;
    // One text alone, as write_strings.
    void write_string(const QString& section, const QString& key, const QString& value) {
        write_strings(section, {{key, value}});
    }
};

// QSettings of the current user. In the program's own store a section is a
// key under the current user's "Software" key of the registry on Windows
// (section "Quorvel_v_2.1": HKEY_CURRENT_USER\Software\Quorvel_v_2.1), and a
// group of the file Quorvel/Quorvel_v_2.1.conf under the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config) elsewhere. The file form serves
// tests and portable set-ups.
//
// A write sets every value and then syncs once: the file is replaced whole
// (and flushed to the disk) once per write_strings, so a list is never found
// there half written. A write whose values the store
// already holds, exactly and as texts, leaves the store alone; a file changed
// meanwhile by another process (another copy of the program) is read again
// first, so such a change is overwritten as any other write would.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& ini_file);
    ~QtSettingsStore() override;
    bool has_section(const QString& section) const override;
    QString read_string(const QString& section, const QString& key) const override;
    void write_strings(const QString& section, const Values& values) override;

private:
    // True when every value is stored as that very text.
    bool holds(const QString& section, const Values& values) const;

    std::unique_ptr<QSettings> settings_;
};

SettingsStore& settings_store();
// Installs `store` (not owned) and returns the one it replaces; nullptr goes
// back to a QtSettingsStore of the current user made on first use.
SettingsStore* set_settings_store(SettingsStore* store);

// The current user's QtSettingsStore, installed for this object's life: the
// program makes it after its QApplication, so the store is written and gone
// before the application is.
class ProgramSettingsStore {
public:
    ProgramSettingsStore();
    ~ProgramSettingsStore();
    ProgramSettingsStore(const ProgramSettingsStore&) = delete;
    ProgramSettingsStore& operator=(const ProgramSettingsStore&) = delete;

private:
    QtSettingsStore store_;
    SettingsStore* previous_;
};

}  // namespace qv
