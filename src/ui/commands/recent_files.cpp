/*
 * Keeps a list of recent project paths, oldest first, at a fixed length. It loads and saves the
 * list as numbered settings values and turns it into menu items newest first.
 */
#include "ui/commands/recent_files.h"

#include "platform/settings_store.h"

namespace qv {
namespace {

// Entry index 0 maps to "MRU1" and index 4 to "MRU5".
QString value_name(int index) { return QStringLiteral("MRU%1").arg(index + 1); }

// "MRU1" … "MRU5" with the texts, oldest first, written as one.
SettingsStore::Values stored_values(const QStringList& texts) {
    SettingsStore::Values values;
    for (int i = 0; i < texts.size(); ++i) values.emplace_back(value_name(i), texts[i]);
    return values;
}

}  // namespace

RecentFiles::RecentFiles() {
    for (int i = 0; i < capacity; ++i) entries_ << QString();
}

void RecentFiles::load(SettingsStore& store) {
    if (!store.has_section(section())) {
        // QStringList(capacity) holds five empty texts, so the new section gets every value name
        // in one write before the values are read.
        store.write_strings(section(), stored_values(QStringList(capacity)));
    }
    for (int i = 0; i < capacity; ++i) entries_[i] = store.read_string(section(), value_name(i));
}

void RecentFiles::save(SettingsStore& store) const {
    store.write_strings(section(), stored_values(entries_));
}

void RecentFiles::add(const QString& path) {
    // Only the newest slot is compared. Each add drops one entry and appends one, so the list
    // keeps five entries: A..E plus F gives B..F.
    if (entries_.last() == path) return;
    entries_.removeFirst();
    entries_ << path;
}

QString RecentFiles::entry(int index) const { return index >= 0 && index < capacity ? entries_[index] : QString(); }

std::vector<RecentFiles::MenuItem> RecentFiles::menu_items() const {
    std::vector<MenuItem> items;
    for (int i = capacity - 1; i >= 0; --i) {
        if (entries_[i].isEmpty()) continue;
        QString caption = entries_[i];
        // For example, "R&D.json" is captioned "R&&D.json".
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        items.push_back({i, caption});
    }
    return items;
}

}  // namespace qv
