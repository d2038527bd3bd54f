/*
 * Filters the events of each watched edit. A focus-out counts as leaving unless the focus went to
 * an activated window, to a popup, or to a control passed to pass_focus_to; a mouse leave counts
 * only when enabled. Each leaving calls the callback, except while it is already running.
 */
#include "ui/dialogs/edit_left_watcher.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace qv {

EditLeftWatcher::EditLeftWatcher(std::function<void(QLineEdit&, bool by_mouse)> left, bool mouse_leaving,
                                 QObject* parent)
    : QObject(parent), left_(std::move(left)), mouse_leaving_(mouse_leaving) {}

void EditLeftWatcher::watch(QLineEdit* edit) { edit->installEventFilter(this); }

void EditLeftWatcher::pass_focus_to(const QWidget* control) {
    if (control) passed_to_.push_back(control);
}

bool EditLeftWatcher::eventFilter(QObject* watched, QEvent* event) {
    bool leaving = false;
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        // The application's focus widget is already the one taking the focus.
        const QWidget* taking = QApplication::focusWidget();
        if (std::find(passed_to_.begin(), passed_to_.end(), taking) != passed_to_.end()) leaving = false;
    } else if (event->type() == QEvent::Leave) {
        leaving = mouse_leaving_;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (leaving && edit && !running_) {
        running_ = true;
        left_(*edit, event->type() == QEvent::Leave);
        running_ = false;
    }
    // Events are always passed on, so the edit still gets its focus-out and leave.
    return QObject::eventFilter(watched, event);
}

}  // namespace qv
