/*
 * Provides the dialog frame and the button protocol shared by the property dialogs. The buttons,
 * the show event and reject each run one command step through run_command. The store steps call
 * prepare_store, which reads and checks the controls before returning the store, so a refused
 * field stops the step before anything is stored or the dialog closes. make_button_row records the
 * buttons for set_tab_order, which must be called after it.
 */
#include "ui/dialogs/property_dialog.h"

#include "platform/message_boxes.h"
#include "ui/commands/command_guard.h"
#include "ui/widgets/numeric_input.h"
#include "ui/widgets/window_font.h"
#include "ui/widgets/window_style.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>

namespace qv {

PropertyDialog::PropertyDialog(const QString& caption, QSize client_size, QWidget* parent) : QDialog(parent) {
    // A dialog frame with title, system menu and close button, but no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    setFont(window_font());
    setFixedSize(client_size);
    setModal(true);
}

// The returned store is called at once; a refusal throws before it exists.
void PropertyDialog::apply_command() { prepare_store()(); }

void PropertyDialog::cancel_command() { fill_controls(); }

void PropertyDialog::close_command() {
    prepare_store()();
    // Reached only when the store ran, so a refused field keeps the dialog open.
    accept();
}

void PropertyDialog::show_command() { fill_controls(); }

QPushButton* PropertyDialog::make_button(const QString& text, const char* name) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    make_plain_button(*button);
    return button;
}

QHBoxLayout* PropertyDialog::make_button_row(const char* ok_name, const char* cancel_name, const char* close_name) {
    QPushButton* ok = make_button(QStringLiteral("Применить"), ok_name);
    QPushButton* cancel = make_button(QStringLiteral("Отменить"), cancel_name);
    QPushButton* close = make_button(QStringLiteral("Закрыть"), close_name);
    // Kept for set_tab_order; before this call the array is all null and set_tab_order chains only
    // the controls.
    buttons_ = {ok, cancel, close};
    connect(ok, &QPushButton::clicked, this, [this] { run_command(QStringLiteral("Применить"), [this] { apply_command(); }); });
    connect(cancel, &QPushButton::clicked, this,
            [this] { run_command(QStringLiteral("Отменить"), [this] { cancel_command(); }); });
    connect(close, &QPushButton::clicked, this,
            [this] { run_command(QStringLiteral("Закрыть"), [this] { close_command(); }); });

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(close);
    return row;
}

void PropertyDialog::set_tab_order(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    // Links each widget after the one before: for controls {a, b}, the Tab order is a, b,
    // Применить, Отменить, Закрыть.
    const auto chain = [&previous](QWidget* next) {
        if (previous) QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget* control : controls) chain(control);
    for (QPushButton* button : buttons_) {
        if (button) chain(button);
    }
}

void PropertyDialog::require_selection(const QComboBox& combo, const QString& text) const {
    // currentIndex is -1 when nothing is selected.
    if (combo.currentIndex() >= 0) return;
    message_boxes().show_error(text, windowTitle());
    throw FieldRefused(windowTitle());
}

void PropertyDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the program's own showing fills; a window brought back from the
    // task bar keeps what the user typed.
    if (!event->spontaneous()) run_command(QStringLiteral("Показ окна"), [this] { show_command(); });
}

void PropertyDialog::reject() {
    // What was typed and not stored is dropped here, not at the next showing:
    // the controls are read by the main window while the dialog is closed.
    run_command(QStringLiteral("Отменить"), [this] { cancel_command(); });
    // The dialog closes after the fill, so the controls already show the record.
    QDialog::reject();
}

}  // namespace qv
