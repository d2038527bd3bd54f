#pragma once

#include <QDialog>
#include <QString>

// What the five property dialogs (steel section, steel grade, concrete,
// reinforcement, studs) share: each edits one input record, shows it in its
// controls, and offers "Применить" (validate, then store), "Отменить" (show
// the record again) and "Закрыть" (validate, store and close); closing by the
// title bar stores nothing. A dialog is created once at start-up and keeps its
// record for the whole run.

namespace qv {

class PropertyDialog : public QDialog {
    Q_OBJECT

public:
    explicit PropertyDialog(QWidget* parent = nullptr);

    // Record to controls. Shown values use the general number form with the
    // user's decimal separator.
    virtual void fill_controls() = 0;
    // Controls to record, every field, without range checks. A field whose
    // text the numeric parser refuses keeps its old value.
    virtual void gather_controls() = 0;
    // The dialog's checks in its fixed order; the first refusal shows its
    // message and throws FieldRefused. Stores nothing.
    virtual void validate_controls() = 0;
    // The short text of the main window's panel for this dialog.
    virtual QString get_summary() const = 0;
};

}  // namespace qv
