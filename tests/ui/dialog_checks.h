#pragma once

#include "platform/platform_fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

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

}  // namespace qv::testing
