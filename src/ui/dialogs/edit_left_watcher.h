#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QEvent;
class QLineEdit;
class QWidget;

namespace qv {

// Watches edits for the user leaving them: focus moving to another control
// of the same window (not focus lost to a message box, a popup or another
// window) and, when asked for, the mouse leaving the edit. Each leaving calls
// `left` with the edit and whether it was the mouse that left. A leaving that happens while `left` runs (its message
// box takes the focus, the mouse moves away meanwhile) calls nothing.
//
// Focus moving to a control passed to pass_focus_to is no leaving: a click on
// a dialog's "Отменить" throws away what was typed, so the check of it must
// not stop the click with its message (the button would take the focus
// without being clicked).
class EditLeftWatcher final : public QObject {
public:
    EditLeftWatcher(std::function<void(QLineEdit&, bool by_mouse)> left, bool mouse_leaving, QObject* parent);

    void watch(QLineEdit* edit);
    void pass_focus_to(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QLineEdit&, bool by_mouse)> left_;
    bool mouse_leaving_;
    std::vector<const QWidget*> passed_to_;
    bool running_ = false;
};

}  // namespace qv
