#include "platform/message_boxes.h"

#include "platform/installable.h"

#include <QApplication>
#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace qv {
namespace {

// The caption often names the field a message is about, and the window
// manager cuts what of it does not fit the title bar beside the window's icon
// and buttons; a message box is only as wide as its text. So the box gets a
// minimum width for its whole caption: measured in the system's title font,
// bold as most title bars draw it, with room for an icon, three buttons and
// the frame; no wider than the widest box the screen allows. (A minimum width
// set on the box itself does not hold: it sizes itself from its layout.)
void make_room_for_caption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr || caption.isEmpty()) return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int title_bar_height = metrics.height() + 8;
    int width = metrics.horizontalAdvance(caption) + 4 * title_bar_height + 16;
    if (const QScreen* screen = box.screen()) {
        // The widest message box Qt lays out on this screen.
        const int screen_width = screen->availableGeometry().width();
        width = std::min(width, screen_width <= 1024 ? screen_width : std::min(screen_width - 480, 1000));
    }
    const QMargins margins = grid->contentsMargins();
    width -= margins.left() + margins.right();
    // In the row of the buttons, across every column: no row of its own.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount() - 1, 0, 1,
                  grid->columnCount());
}

int show_box(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& caption,
             QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setWindowModality(Qt::ApplicationModal);
    make_room_for_caption(box, caption);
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

MessageBoxes& message_boxes() { return Installable<MessageBoxes, QtMessageBoxes>::current(); }

MessageBoxes* set_message_boxes(MessageBoxes* boxes) { return Installable<MessageBoxes, QtMessageBoxes>::install(boxes); }

}  // namespace qv
