#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QLineEdit;

namespace qv {

// Watches edits for the user leaving them: focus moving to another control
// of the same window (not focus lost to a message box, a popup or another
// window) and, when asked for, the mouse leaving the edit. Each leaving calls
// `left` with the edit. A leaving that happens while `left` runs (its message
// box takes the focus, the mouse moves away meanwhile) calls nothing.
class EditLeftWatcher final : public QObject {
public:
    EditLeftWatcher(std::function<void(QLineEdit&)> left, bool mouse_leaving, QObject* parent);

    void watch(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QLineEdit&)> left_;
    bool mouse_leaving_;
    bool running_ = false;
};

}  // namespace qv
