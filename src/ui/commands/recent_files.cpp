#include "ui/commands/recent_files.h"

#include "platform/settings_store.h"

namespace qv {
namespace {

QString value_name(int index) { return QStringLiteral("MRU%1").arg(index + 1); }

}  // namespace

RecentFiles::RecentFiles() {
    for (int i = 0; i < capacity; ++i) entries_ << QString();
}

void RecentFiles::load(SettingsStore& store) {
    if (!store.has_section(section())) {
        for (int i = 0; i < capacity; ++i) store.write_string(section(), value_name(i), QString());
    }
    for (int i = 0; i < capacity; ++i) entries_[i] = store.read_string(section(), value_name(i));
}

void RecentFiles::save(SettingsStore& store) const {
    for (int i = 0; i < capacity; ++i) store.write_string(section(), value_name(i), entries_[i]);
}

void RecentFiles::add(const QString& path) {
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
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        items.push_back({i, caption});
    }
    return items;
}

}  // namespace qv
