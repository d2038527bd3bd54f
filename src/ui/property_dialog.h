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
// the record again) and "Закрыть" (validate, store and close). Closing by the
// title bar or Escape stores nothing and keeps nothing: the controls show the
// record again, so whatever reads the dialog later (the calculation, a save,
// the report) only ever sees stored values. A dialog is created once at
// start-up and keeps its record for the whole run; showing it fills its
// controls from the record. Each button's handler is one catch boundary: a
// refused field ends it quietly after the field's message.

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
    // Callers outside the dialog store through store(), which announces it.
    virtual void gather_controls() = 0;
    // The dialog's checks in its fixed order; the first refusal shows its
    // message and throws FieldRefused. Stores nothing.
    virtual void validate_controls() = 0;
    // The short text of the main window's panel for this dialog, from the
    // record.
    virtual QString get_summary() const = 0;

    // gather_controls, then record_stored with whether the record changed.
    // True when it changed.
    bool store();

signals:
    // After every store into the record; `changed` when the record now
    // differs from what it held before.
    void record_stored(bool changed);

protected:
    // gather_controls; true when the record changed.
    virtual bool gather_changes() = 0;

    // The steps behind the buttons and the show event; the handlers run them
    // inside their catch boundary.
    virtual void apply_command();   // "Применить": validate, then store
    virtual void cancel_command();  // "Отменить": fill again
    virtual void close_command();   // "Закрыть": validate, store, close
    virtual void show_command();    // showing the dialog: fill

    // The three buttons with their object names, right-aligned in a row.
    QHBoxLayout* make_button_row(const char* ok_name, const char* cancel_name, const char* close_name);

    // The Tab order: `controls` in this order, then the three buttons.
    void set_tab_order(std::initializer_list<QWidget*> controls);

    // When nothing is selected in `combo`: an error box "<text>" with the
    // dialog's caption, then FieldRefused.
    void require_selection(const QComboBox& combo, const QString& text) const;

    void showEvent(QShowEvent* event) override;
    // Escape and the title-bar close: "Отменить", then the dialog closes.
    void reject() override;

private:
    QPushButton* make_button(const QString& text, const char* name);

    std::array<QPushButton*, 3> buttons_{};
};

// A property dialog and the record it owns.
template <class Record>
class RecordDialog : public PropertyDialog {
public:
    using PropertyDialog::PropertyDialog;

    Record& record() { return record_; }
    const Record& record() const { return record_; }

protected:
    bool gather_changes() final {
        const Record before = record_;
        gather_controls();
        return !(record_ == before);
    }

    Record record_;
};

}  // namespace qv
