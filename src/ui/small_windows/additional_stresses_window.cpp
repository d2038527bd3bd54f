/*
 * Builds the additional-stresses window: two labelled edits in a group box above a row of three
 * buttons wired to the class's handlers. The stored AdditionalStresses value is the window's only
 * state. fill_controls copies it into the edits at construction and on every program-initiated
 * show. "Применить" writes it back only after both texts pass as numbers.
 */
#include "ui/small_windows/additional_stresses_window.h"

#include "platform/locale_text.h"
#include "ui/commands/command_guard.h"
#include "ui/widgets/numeric_input.h"
#include "ui/widgets/window_font.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace qv {
namespace {

QPushButton* add_button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TFrmAddImpacts::TFrmAddImpacts(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmAddImpacts"));
    setWindowTitle(QStringLiteral(" Дополнительные воздействия"));
    setFont(window_font());
    // The window is modeless, so the main window stays usable while it is open.
    setModal(false);
    // Wide enough for the whole caption in a title bar that holds the
    // window's icon and three buttons beside it: 285 pixels cut it.
    setFixedSize(340, 138);

    auto* GroupBox1 = new QGroupBox(QStringLiteral("Максимальные уравновешенные напряжения"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    lbl_sigma_bi = new QLabel(QStringLiteral("Бетон, МПа"), GroupBox1);
    lbl_sigma_bi->setObjectName(QStringLiteral("lbl_sigma_bi"));
    edt_sigma_bi = new QLineEdit(GroupBox1);
    edt_sigma_bi->setObjectName(QStringLiteral("edt_sigma_bi"));
    lbl_sigma_si = new QLabel(QStringLiteral("Арматура, МПа"), GroupBox1);
    lbl_sigma_si->setObjectName(QStringLiteral("lbl_sigma_si"));
    edt_sigma_si = new QLineEdit(GroupBox1);
    edt_sigma_si->setObjectName(QStringLiteral("edt_sigma_si"));
    auto* fields = new QGridLayout(GroupBox1);
    fields->setContentsMargins(10, 6, 10, 8);
    fields->setVerticalSpacing(6);
    fields->addWidget(lbl_sigma_bi, 0, 0);
    fields->addWidget(edt_sigma_bi, 0, 1);
    fields->addWidget(lbl_sigma_si, 1, 0);
    fields->addWidget(edt_sigma_si, 1, 1);
    fields->setColumnStretch(1, 1);

    QPushButton* btn_ok = add_button(this, "btn_ok", QStringLiteral("Применить"));
    QPushButton* btn_cancel = add_button(this, "btn_cancel", QStringLiteral("Отменить"));
    QPushButton* btn_close = add_button(this, "btn_close", QStringLiteral("Закрыть"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(btn_ok);
    buttons->addWidget(btn_cancel);
    buttons->addWidget(btn_close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    // Each button is connected to its own handler; cancel and close are the inline handlers in the
    // class.
    connect(btn_ok, &QPushButton::clicked, this, &TFrmAddImpacts::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &TFrmAddImpacts::btn_cancelClick);
    connect(btn_close, &QPushButton::clicked, this, &TFrmAddImpacts::btn_closeClick);
    // Shows the zero defaults of AdditionalStresses before the first showing.
    fill_controls();
}

void TFrmAddImpacts::fill_controls() {
    edt_sigma_bi->setText(format_general(stresses_.sigma_bi));
    edt_sigma_si->setText(format_general(stresses_.sigma_si));
}

void TFrmAddImpacts::btn_okClick() {
    // run_command receives the window's caption and the step as a lambda. A refused field ends the
    // lambda before the assignment and close(), so the window stays open with the typed texts.
    run_command(QStringLiteral("Дополнительные воздействия"), [this] {
        // Both values are read before either is stored: a refused field keeps
        // both stored values.
        AdditionalStresses typed;
        // The label texts name the fields in any refusal message.
        require_number_field(lbl_sigma_bi->text(), edt_sigma_bi->text(), typed.sigma_bi);
        require_number_field(lbl_sigma_si->text(), edt_sigma_si->text(), typed.sigma_si);
        // Both values replace the stored pair in one assignment, so the window never keeps one new
        // value and one old one.
        stresses_ = typed;
        close();
    });
}

void TFrmAddImpacts::showEvent(QShowEvent* event) {
    // Only program-initiated shows refill the edits, so restoring a minimized window does not
    // discard typed texts.
    if (!event->spontaneous()) fill_controls();
    QDialog::showEvent(event);
}

}  // namespace qv
