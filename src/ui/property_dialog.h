#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QShowEvent;

// What the five property dialogs (steel section, steel grade, concrete,
// reinforcement, studs) share: each edits one input record, shows it in its
// controls, and offers "Применить" (validate, then store), "Отменить" (show
// the record again) and "Закрыть" (validate, store and close); closing by the
// title bar (or Escape) stores nothing. A dialog is created once at start-up
// and keeps its record for the whole run; showing it fills its controls from
// the record. Each button's handler is one catch boundary: a refused field
// ends it quietly after the field's message.

namespace qv {

class PropertyDialog : public QDialog {
    Q_OBJECT

public:
    // A fixed client area of `client_size` with a dialog border and `caption`.
    PropertyDialog(const QString& caption, QSize client_size, QWidget* parent = nullptr);

    // Record to controls. Shown values use the general number form with the
    // user's decimal separator.
    virtual void fill_controls() = 0;
    // Controls to record, every field, without range checks. A field whose
    // text the numeric parser refuses keeps its old value. A list without a
    // selection is refused (message, FieldRefused) before anything is stored.
    virtual void gather_controls() = 0;
    // The dialog's checks in its fixed order; the first refusal shows its
    // message and throws FieldRefused. Stores nothing.
    virtual void validate_controls() = 0;
    // The short text of the main window's panel for this dialog.
    virtual QString get_summary() const = 0;

protected:
    // The steps behind the buttons and the show event; the handlers run them
    // inside their catch boundary.
    virtual void apply_command();   // "Применить": validate, then gather
    virtual void cancel_command();  // "Отменить": fill again
    virtual void close_command();   // "Закрыть": validate, gather, close
    virtual void show_command();    // showing the dialog: fill

    // The three buttons with their object names, right-aligned in a row.
    QHBoxLayout* make_button_row(const char* ok_name, const char* cancel_name, const char* close_name);

    // The Tab order: `controls` in this order, then the three buttons.
    void set_tab_order(std::initializer_list<QWidget*> controls);

    // When nothing is selected in `combo`: an error box "<text>" with the
    // dialog's caption, then FieldRefused.
    void require_selection(const QComboBox& combo, const QString& text) const;

    void showEvent(QShowEvent* event) override;

private:
    QPushButton* make_button(const QString& text, const char* name);

    std::array<QPushButton*, 3> buttons_{};
};

}  // namespace qv
