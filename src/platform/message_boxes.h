#pragma once

#include <QString>

class QWidget;

// Message boxes behind an interface: the program shows Qt's boxes, tests
// install a recording fake that never blocks.

namespace qv {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Error icon, OK button.
    virtual void show_error(const QString& text, const QString& caption) = 0;
    // Warning icon, OK button.
    virtual void show_warning(const QString& text, const QString& caption) = 0;
    // Question icon, Yes and No buttons; true when the user answers Yes.
    virtual bool ask_yes_no(const QString& text, const QString& caption) = 0;
    enum class Answer { yes, no, cancel };
    // Question icon, Yes, No and Cancel buttons; Escape and the title-bar
    // close answer Cancel.
    virtual Answer ask_yes_no_cancel(const QString& text, const QString& caption) = 0;
    // A plain message with an OK button and no caption of its own.
    virtual void show_message(const QString& text) = 0;
};

// Qt's modal message boxes, modal over the whole application.
class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void show_error(const QString& text, const QString& caption) override;
    void show_warning(const QString& text, const QString& caption) override;
    bool ask_yes_no(const QString& text, const QString& caption) override;
    Answer ask_yes_no_cancel(const QString& text, const QString& caption) override;
    void show_message(const QString& text) override;

private:
    QWidget* parent_;
};

// The message boxes in use: Qt's unless another implementation is installed.
MessageBoxes& message_boxes();
// Installs `boxes` (not owned) and returns the one it replaces; nullptr goes
// back to Qt's boxes.
MessageBoxes* set_message_boxes(MessageBoxes* boxes);

}  // namespace qv
