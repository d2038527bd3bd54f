#pragma once

#include "platform/platform_fakes.h"
#include "platform/qt_printers.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

// Driving a window as the user does, in offscreen tests.

namespace qv::testing {

// The child control of `window` named `name`; a missing one fails the test.
template <class Control>
Control* control(const QWidget& window, const char* name) {
    Control* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return found;
}

inline QString text_of(const QWidget& window, const char* edit) { return control<QLineEdit>(window, edit)->text(); }

// Replaces the edit's text by typing it (ASCII only), as the user would.
inline void type_into(const QWidget& window, const char* edit, const QString& text) {
    QLineEdit* field = control<QLineEdit>(window, edit);
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

inline void click(const QWidget& window, const char* button) {
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

// The user presses the mouse on the button, moves off it and lets go there:
// the button takes the focus and is not clicked.
inline void press_and_release_off(const QWidget& window, const char* button) {
    QPushButton* pressed = control<QPushButton>(window, button);
    const QPoint off(-20, pressed->height() / 2);
    QTest::mousePress(pressed, Qt::LeftButton);
    QTest::mouseMove(pressed, off);
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, off);
}

// The user leaves the edit for another control (Tab).
inline void leave(const QWidget& window, const char* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control<QLineEdit>(window, edit), &out);
}

// The user picks item `index` of a drop-down list.
inline void pick(const QWidget& window, const char* list, int index) {
    QComboBox* combo = control<QComboBox>(window, list);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Text the leave check of `edit` refuses (typed by `type_refused`, which
// also forgets earlier boxes) is refused whichever way the focus leaves the
// edit other than to "Отменить": Tab, a click into `other`, `apply` and
// "Закрыть" each show the message captioned `caption`; the dialog stays
// open with the text, and its record as it was.
template <class Dialog>
void expect_refused_on_every_leave(Dialog& dialog, const RecordingMessageBoxes& boxes, const char* edit,
                                   const char* other, const char* apply, const QString& caption,
                                   const std::function<void()>& type_refused) {
    QLineEdit* field = control<QLineEdit>(dialog, edit);
    const auto record = dialog.record();
    const struct {
        const char* way;
        std::function<void()> leave;
    } checked_ways[] = {
        {"Tab", [&] { QTest::keyClick(field, Qt::Key_Tab); }},
        {"another field", [&] { QTest::mouseClick(control<QLineEdit>(dialog, other), Qt::LeftButton); }},
        {"Применить", [&] { click(dialog, apply); }},
        {"Закрыть", [&] { click(dialog, "btn_close"); }},
    };
    for (const auto& c : checked_ways) {
        SCOPED_TRACE(c.way);
        type_refused();
        const QString typed = field->text();
        c.leave();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.front().caption, caption);
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(field->text(), typed);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.record(), record);
    }
}

}  // namespace qv::testing
