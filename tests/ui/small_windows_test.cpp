/*
 * Drives the about, additional-stresses, help and log windows as a user would and checks what they
 * show and store. Controls are found by object name through child, which records a failure when a
 * name is missing, and click sends a raw press and release to widgets such as labels that have no
 * click slot. The about tests check the version line built from a file's modification time, the
 * window's texts and the links its labels open through a recording shell. The stresses tests check
 * Apply, Cancel and Close against the values stored before the window was shown, with message
 * boxes caught by a recorder.
 */
#include "ui/small_windows/about_window.h"
#include "ui/small_windows/additional_stresses_window.h"
#include "ui/small_windows/help_window.h"
#include "ui/small_windows/log_window.h"

#include "platform/locale_text.h"
#include "platform/platform_fakes.h"
#include "ui/widgets/numeric_input.h"
#include "platform/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>


namespace qv {
namespace {

using testing::ShownBox;

// Searches all descendants for a T with the given object name. A missing control records a failure
// naming it but still returns null, so a caller that dereferences the result then crashes that
// test instead of skipping the check.
template <class T>
T* child(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Builds a left press, then a release with no buttons held, two pixels inside the widget's corner.
// sendEvent delivers both at once, without the event loop. A QLabel reacts to mouse events, not to
// a click() call.
void click(QWidget& widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QCoreApplication::sendEvent(&widget, &release);
}

// Every visible control lies wholly inside the window's client area.
void expect_nothing_clipped(const QWidget& window) {
    // Only direct children are checked, because geometry() is relative to the parent and a
    // grandchild's rectangle would not be in the window's coordinates. Hidden controls are
    // skipped, which is why a control placed off the window must be hidden before this runs.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->parentWidget() != &window) continue;
        EXPECT_TRUE(window.rect().contains(w->geometry())) << w->objectName().toStdString();
    }
}

// Each case pins the day, the month name in the genitive, the year followed by "г" and a comma,
// then the time. The hour is unpadded, the minutes are zero-padded, the seconds are dropped and
// the line ends with a space.
TEST(AboutWindow, VersionLineNamesDayGenitiveMonthYearAndTime) {
    const struct {
        QDateTime at;
        QString line;
    } cases[] = {
        {{QDate(2024, 1, 17), QTime(9, 5, 59)}, QStringLiteral("Версия 2.3 от 17 января 2024 г, 9:05 ")},
        {{QDate(2023, 12, 1), QTime(23, 59)}, QStringLiteral("Версия 2.3 от 1 декабря 2023 г, 23:59 ")},
        {{QDate(2025, 5, 31), QTime(0, 0)}, QStringLiteral("Версия 2.3 от 31 мая 2025 г, 0:00 ")},
        {{QDate(2026, 3, 9), QTime(12, 40)}, QStringLiteral("Версия 2.3 от 9 марта 2026 г, 12:40 ")},
    };
    for (const auto& c : cases) EXPECT_EQ(version_line(c.at), c.line);
}

// The file's modification time is set to a known moment, with 30 seconds that the line must drop.
// The name has Cyrillic letters and a space, so non-ASCII paths are exercised. A path that does
// not exist gives an empty string, not a line.
TEST(AboutWindow, VersionLineComesFromTheFilesModificationDate) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Программа 1.exe"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // Flushed before the time is set, so that buffered data written at close cannot move the
    // modification time back to the present.
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 1, 17), QTime(9, 5, 30)), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(version_line_of_file(path), QStringLiteral("Версия 2.3 от 17 января 2024 г, 9:05 "));
    EXPECT_EQ(version_line_of_file(dir.filePath(QStringLiteral("Quorvel.exe"))), QString());
}

// The running program's own file is read, whatever the current folder and
// the program's file name (here the test program's).
TEST(AboutWindow, ShowingReadsTheRunningProgramsFileFromAnyFolder) {
    QTemporaryDir elsewhere;
    // The process's current folder is back as it was when the test ends.
    struct CurrentFolderScope {
        // Captured when the scope is built, before setCurrent below. The destructor therefore puts
        // back the folder the test started in, even when an ASSERT returns early.
        const QString previous = QDir::currentPath();
        ~CurrentFolderScope() { QDir::setCurrent(previous); }
    } current_folder;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // The expected line comes from the test executable's own file, so it carries whatever time
    // that file has. Only its fixed prefix is checked literally, and the label and the static
    // GetVersion must both match it.
    const QString expected = version_line_of_file(QCoreApplication::applicationFilePath());
    TAboutProgForm about;
    about.show();
    const QString shown = child<QLabel>(about, "Label_Prog")->text();
    about.close();
    EXPECT_TRUE(expected.startsWith(QStringLiteral("Версия 2.3 от "))) << expected.toStdString();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(TAboutProgForm::GetVersion(), expected);
}

TEST(AboutWindow, ShowsItsTextsInItsSizeAndOpensItsLinks) {
    // While this object lives, links that labels open are recorded instead of being passed to the
    // system.
    testing::RecordingShell shell;
    TAboutProgForm about;
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral(" О программе"));
    EXPECT_EQ(about.size(), QSize(377, 285));
    EXPECT_EQ(child<QLabel>(about, "Label4")->text(), QStringLiteral("Программа «Quorvel»"));
    EXPECT_EQ(child<QPlainTextEdit>(about, "Memo1")->toPlainText(),
              QStringLiteral("Программа предназначена для выполнения расчёта \nQuorvel на действие положительного \n"
                             "изгибающего момента в соответствии с документами:\n"
                             " -   СП 266.1325800.2016  с Изменениями №1 и №2  \n"
                             " -   СП 35.13330.2011 с  Изменениями №1, №2 и №3 \n"));
    EXPECT_EQ(child<QLabel>(about, "Label9")->text(),
              QStringLiteral("С вопросами и предложениями можете обращаться к автору и / или разработчикам по "
                             "указанным ниже контактам"));
    EXPECT_EQ(child<QLabel>(about, "Label6")->text(), QStringLiteral("mailto:"));
    EXPECT_EQ(child<QLabel>(about, "Label_author")->text(), QStringLiteral("mailto:"));
    EXPECT_TRUE(child<QLineEdit>(about, "Edit1")->isReadOnly());
    EXPECT_TRUE(child<QLineEdit>(about, "Edit2")->isReadOnly());
    EXPECT_EQ(child<QLineEdit>(about, "Edit_author")->text(), QStringLiteral("dummy"));
    // The author field lies at or below the window's 285-pixel height, outside the client area. It
    // would fail the clipping check below unless hidden first.
    EXPECT_GE(child<QLineEdit>(about, "Edit_author")->y(), 285);
    child<QLineEdit>(about, "Edit_author")->hide();  // placed out of sight on purpose
    expect_nothing_clipped(about);

    // The order of the clicks sets the order of the recorded links: the site link, then two mail
    // links built from the texts of the read-only address fields.
    click(*child<QLabel>(about, "Label5"));
    click(*child<QLabel>(about, "Label6"));
    click(*child<QLabel>(about, "Label_author"));
    const QStringList expected = {QStringLiteral("https://example.org/quorvel/"),
                                  QStringLiteral("mailto:") + child<QLineEdit>(about, "Edit1")->text(),
                                  QStringLiteral("mailto:") + child<QLineEdit>(about, "Edit2")->text()};
    EXPECT_EQ(shell.opened_links, expected);
    for (const QString& link : shell.opened_links) EXPECT_TRUE(link.contains(QStringLiteral("example.org")));
}

class AdditionalStressesWindow : public ::testing::Test {
protected:
    // The stored stresses are set before the first show, so showing fills both edits from them.
    void SetUp() override {
        window.set_stresses({2.5, -1});
        window.show();
    }
    // Only sets the texts. Nothing is parsed or stored until a button is pressed.
    void type(const QString& concrete, const QString& bars) {
        edit("edt_sigma_bi")->setText(concrete);
        edit("edt_sigma_si")->setText(bars);
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(window, name); }
    void press(const char* name) { child<QPushButton>(window, name)->click(); }

    // Members are destroyed in reverse order, so the recorder outlives both windows.
    testing::RecordingMessageBoxes boxes;
    QMainWindow main_window;
    // Declared after main_window so it is destroyed first. If the parent went first, it would
    // delete this child and the member's own destructor would then run on a deleted object.
    TFrmAddImpacts window{&main_window};
};

TEST_F(AdditionalStressesWindow, IsAModelessWindowOfItsOwnSize) {
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Дополнительные воздействия"));
    EXPECT_EQ(window.size(), QSize(340, 138));
    // Room for the caption in a bold title face beside the icon and three
    // buttons of a title bar (about 100 pixels with their margins).
    QFont title_face(QStringLiteral("DejaVu Sans"));
    title_face.setBold(true);
    title_face.setPixelSize(12);
    EXPECT_LE(QFontMetrics(title_face).horizontalAdvance(window.windowTitle()) + 100, window.width());
    EXPECT_EQ(child<QLabel>(window, "lbl_sigma_bi")->text(), QStringLiteral("Бетон, МПа"));
    EXPECT_EQ(child<QLabel>(window, "lbl_sigma_si")->text(), QStringLiteral("Арматура, МПа"));
    const QStringList captions = {child<QPushButton>(window, "btn_ok")->text(),
                                  child<QPushButton>(window, "btn_cancel")->text(),
                                  child<QPushButton>(window, "btn_close")->text()};
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Применить"), QStringLiteral("Отменить"), QStringLiteral("Закрыть")}));
    EXPECT_LT(child<QPushButton>(window, "btn_ok")->x(), child<QPushButton>(window, "btn_cancel")->x());
    EXPECT_LT(child<QPushButton>(window, "btn_cancel")->x(), child<QPushButton>(window, "btn_close")->x());
    expect_nothing_clipped(window);
    // The expected text goes through format_general, so it follows the decimal separator in use
    // instead of a fixed comma.
    EXPECT_EQ(edit("edt_sigma_bi")->text(), format_general(2.5));
}

TEST_F(AdditionalStressesWindow, ApplyStoresBothValuesAndReopeningShowsThem) {
    // "1,5" is read as 1.5, and the expression "-3 + 1" is evaluated and stored as -2.
    type(QStringLiteral("1,5"), QStringLiteral("-3 + 1"));
    press("btn_ok");
    EXPECT_TRUE(boxes.shown.empty());
    // Apply without errors hides the window.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.stresses(), (AdditionalStresses{1.5, -2}));

    window.show();
    EXPECT_EQ(edit("edt_sigma_bi")->text(), format_general(1.5));
    // -2 is whole, so it is shown with no decimal part and no separator.
    EXPECT_EQ(edit("edt_sigma_si")->text(), QStringLiteral("-2"));
}

// A refused field keeps both stored values, whichever field it is, and the
// window stays open with the parse message naming that field.
TEST_F(AdditionalStressesWindow, ARefusedFieldKeepsBothStoredValues) {
    const struct {
        QString concrete, bars, refused_label;
    } cases[] = {
        {QStringLiteral("4"), QStringLiteral("7x"), QStringLiteral("Арматура, МПа")},
        {QStringLiteral("abc"), QStringLiteral("5"), QStringLiteral("Бетон, МПа")},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so each press must add exactly one message.
        boxes.shown.clear();
        type(c.concrete, c.bars);
        press("btn_ok");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, field_caption(c.refused_label));
        EXPECT_TRUE(window.isVisible());
        // Neither value changes, not even the 4 that parsed in the first case. Nothing is stored
        // unless both fields pass.
        EXPECT_EQ(window.stresses(), (AdditionalStresses{2.5, -1}));
    }
}

TEST_F(AdditionalStressesWindow, CancelRestoresTheEditsAndCloseDiscardsThem) {
    type(QStringLiteral("9"), QStringLiteral("8"));
    // Cancel leaves the window open and refills both edits from the stored values, not from the
    // typed 9 and 8.
    press("btn_cancel");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(edit("edt_sigma_bi")->text(), format_general(2.5));
    EXPECT_EQ(edit("edt_sigma_si")->text(), QStringLiteral("-1"));

    type(QStringLiteral("9"), QStringLiteral("8"));
    // Close hides the window without storing anything. The next show fills the edits from storage
    // again, and no message is raised.
    press("btn_close");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.stresses(), (AdditionalStresses{2.5, -1}));
    window.show();
    EXPECT_EQ(edit("edt_sigma_bi")->text(), format_general(2.5));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(HelpAndLogWindows, AreSeparateWindowsWithTheirControls) {
    QMainWindow main_window;
    THelpForm help(&main_window);
    TFormLogger log(&main_window);
    // Both are top-level windows even though the main window is their parent. The help window
    // stays hidden until it is shown.
    EXPECT_TRUE(help.isWindow());
    EXPECT_TRUE(log.isWindow());
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), QStringLiteral(" Справка"));
    EXPECT_EQ(help.size(), QSize(852, 670));
    EXPECT_FALSE(child<QTextBrowser>(help, "CppWebBrowser1")->toPlainText().isEmpty());
    EXPECT_EQ(log.windowTitle(), QStringLiteral("Лог"));
    EXPECT_EQ(log.size(), QSize(499, 256));

    auto* memo = child<QPlainTextEdit>(log, "mm_logger");
    memo->setPlainText(QStringLiteral("строка"));
    auto* clean = child<QPushButton>(log, "btn_clean");
    EXPECT_EQ(clean->text(), QStringLiteral("Очистить"));
    // The clean button empties the log text.
    clean->click();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

}  // namespace
}  // namespace qv
