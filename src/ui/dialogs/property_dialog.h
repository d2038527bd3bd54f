#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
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
    // The controls read and checked once, in the dialog's fixed order: the
    // first refusal (a list without a selection, a number the checks refuse)
    // shows its message and throws FieldRefused, storing nothing. What is
    // returned stores the values read into the record when called, then
    // announces the store (record_stored). Every store of the controls goes
    // through here: "Применить", "Закрыть", the main window's gather and the
    // design-code switch; a record replaced whole (a project read) goes
    // through RecordDialog::replace_record, announced the same way.
    virtual std::function<void()> prepare_store() = 0;
    // The short text of the main window's panel for this dialog, from the
    // record.
    virtual QString get_summary() const = 0;

signals:
    // After every store into the record; `changed` when the record now
    // differs from what it held before.
    void record_stored(bool changed);

protected:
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

// A property dialog and the record it owns. Each dialog reads its controls
// in one place, read_controls; the protocol's gathers, checks and stores are
// built on it.
template <class Record>
class RecordDialog : public PropertyDialog {
public:
    using PropertyDialog::PropertyDialog;

    const Record& record() const { return record_; }
    // `values` become the record, as a store does: the store is announced
    // (record_stored). The controls show the new record at the next fill.
    void replace_record(const Record& values) { store_record(values); }

    std::function<void()> prepare_store() final {
        return [this, values = checked_record()] { store_record(values); };
    }

protected:
    // The controls into `record`, over what it holds: first each list's
    // selection (none is refused with its message and FieldRefused), then
    // every field, numbers checked in the dialog's order
    // (NumberRows::read_row).
    virtual void read_controls(Record& record) const = 0;

    // The record as the controls give it, checked.
    Record checked_record() const {
        Record values = record_;
        read_controls(values);
        return values;
    }

    // `values` into the record, announced with whether it changed.
    bool store_record(const Record& values) {
        const bool changed = !(values == record_);
        record_ = values;
        emit this->record_stored(changed);
        return changed;
    }

    Record record_;
};

}  // namespace qv
