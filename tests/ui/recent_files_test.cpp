#include "ui/commands/recent_files.h"

#include "platform/platform_fakes.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace {

const QString section = QStringLiteral("Quorvel_v_2.1");

std::map<QString, QString> stored(const testing::MemorySettingsStore& store) { return store.sections.at(section); }

std::map<QString, QString> values(const QStringList& five) {
    std::map<QString, QString> v;
    for (int i = 0; i < five.size(); ++i) v[QStringLiteral("MRU%1").arg(i + 1)] = five[i];
    return v;
}

TEST(RecentFiles, AFreshStoreGetsFiveEmptyValuesAndNoMenuItems) {
    testing::MemorySettingsStore store;
    RecentFiles recent;
    recent.load(store);
    EXPECT_EQ(recent.entries(), QStringList(5, QString()));
    EXPECT_TRUE(recent.menu_items().empty());
    EXPECT_EQ(stored(store), values(QStringList(5, QString())));
    EXPECT_EQ(store.commits, 1);  // the five values in one write
    recent.load(store);
    EXPECT_EQ(store.commits, 1);  // a store that has them is only read
}

// The rules of adding, each from an empty list: the stored values after
// saving, oldest in "MRU1", all five in one write.
TEST(RecentFiles, AddKeepsTheLastFiveOpensOldestFirst) {
    const QString a = QStringLiteral("/проекты/A.json"), b = QStringLiteral("/проекты/B.qvrl");
    const struct {
        QStringList opened;
        QStringList expected;
    } cases[] = {
        {{a, b, a}, {"", "", a, b, a}},                                      // a path further back comes again
        {{a, a}, {"", "", "", "", a}},                                       // twice in a row: once
        {{"1", "2", "3", "4", "5", "6"}, {"2", "3", "4", "5", "6"}},         // six keep the last five
        {{a, QStringLiteral("/проекты/a.json")}, {"", "", "", a, "/проекты/a.json"}},  // letter case counts
    };
    for (const auto& c : cases) {
        testing::MemorySettingsStore store;
        RecentFiles recent;
        recent.load(store);
        for (const QString& path : c.opened) recent.add(path);
        const int commits = store.commits;
        recent.save(store);
        EXPECT_EQ(store.commits, commits + 1);
        EXPECT_EQ(stored(store), values(c.expected)) << c.opened.join(QStringLiteral(", ")).toStdString();

        RecentFiles reloaded;
        reloaded.load(store);
        EXPECT_EQ(reloaded.entries(), c.expected);
    }
}

// The menu lists the newest first, skips empty slots (also a gap a hand-edited
// store may hold) and shows '&' as itself.
TEST(RecentFiles, MenuItemsAreNewestFirstWithTheirEntries) {
    testing::MemorySettingsStore store;
    store.sections[section] = values({QStringLiteral("/p/old.json"), QString(), QStringLiteral("/p/R&D.qvrl"),
                                      QString(), QStringLiteral("/p/new.json")});
    store.sections[section].erase(QStringLiteral("MRU4"));  // a missing value reads as empty
    RecentFiles recent;
    recent.load(store);
    const auto items = recent.menu_items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].entry, 4);
    EXPECT_EQ(items[0].caption, QStringLiteral("/p/new.json"));
    EXPECT_EQ(items[1].entry, 2);
    EXPECT_EQ(items[1].caption, QStringLiteral("/p/R&&D.qvrl"));
    EXPECT_EQ(recent.entry(items[1].entry), QStringLiteral("/p/R&D.qvrl"));
    EXPECT_EQ(items[2].entry, 0);
    EXPECT_EQ(recent.entry(5), QString());
}

}  // namespace
}  // namespace qv
