#include "platform/message_boxes.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

namespace qv {
namespace {

MessageBoxes* installed = nullptr;

int show_box(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& caption,
             QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // The answers in the program's language.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->setText(QStringLiteral("Да"));
    if (QAbstractButton* no = box.button(QMessageBox::No)) no->setText(QStringLiteral("Нет"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) {
        cancel->setText(QStringLiteral("Отмена"));
        box.setEscapeButton(cancel);
    }
    return box.exec();
}

}  // namespace

void QtMessageBoxes::show_error(const QString& text, const QString& caption) {
    show_box(parent_, QMessageBox::Critical, text, caption, QMessageBox::Ok);
}

void QtMessageBoxes::show_warning(const QString& text, const QString& caption) {
    show_box(parent_, QMessageBox::Warning, text, caption, QMessageBox::Ok);
}

bool QtMessageBoxes::ask_yes_no(const QString& text, const QString& caption) {
    return show_box(parent_, QMessageBox::Question, text, caption, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

MessageBoxes::Answer QtMessageBoxes::ask_yes_no_cancel(const QString& text, const QString& caption) {
    switch (show_box(parent_, QMessageBox::Question, text, caption,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return Answer::yes;
        case QMessageBox::No:
            return Answer::no;
        default:
            return Answer::cancel;
    }
}

void QtMessageBoxes::show_message(const QString& text) {
    // The application's name stands in the title bar, as for any window.
    show_box(parent_, QMessageBox::NoIcon, text, QApplication::applicationDisplayName(), QMessageBox::Ok);
}

MessageBoxes& message_boxes() {
    static QtMessageBoxes qt_boxes;
    return installed ? *installed : qt_boxes;
}

MessageBoxes* set_message_boxes(MessageBoxes* boxes) {
    MessageBoxes* previous = installed;
    installed = boxes;
    return previous;
}

}  // namespace qv
