#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The five most recently opened project files, kept in the settings store
// under the section "Quorvel_v_2.1" as "MRU1" (oldest) to "MRU5" (newest); a
// slot not used yet holds an empty text. Only opening a project adds to it.

namespace qv {

class SettingsStore;

class RecentFiles {
public:
    static constexpr int capacity = 5;
    static QString section() { return QStringLiteral("Quorvel_v_2.1"); }

    // A recent-file menu item: the entry it opens and its caption.
    struct MenuItem {
        int entry;
        QString caption;
    };

    // Five empty entries.
    RecentFiles();

    // Reads "MRU1" … "MRU5" (a missing value reads as empty). When the store
    // has no such section yet it is created with five empty values first, in
    // one write.
    void load(SettingsStore& store);
    // Writes the five entries, oldest as "MRU1", in one write.
    void save(SettingsStore& store) const;

    // A path equal to the newest entry (exact text) changes nothing; otherwise
    // the oldest entry is dropped and the path becomes the newest. A path
    // found further back is added again, so A, B, A gives (…, A, B, A).
    void add(const QString& path);

    // Always `capacity` entries, oldest first, some possibly empty.
    const QStringList& entries() const { return entries_; }
    // The entry's path; empty for an index outside the list.
    QString entry(int index) const;

    // The menu items newest first, one per non-empty entry, each captioned
    // with its path ('&' doubled so that it shows and marks no shortcut).
    std::vector<MenuItem> menu_items() const;

private:
    QStringList entries_;
};

}  // namespace qv
