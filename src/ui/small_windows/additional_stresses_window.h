#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// The largest self-equilibrated stresses (MPa) the engineer notes for the
// concrete and the reinforcement. No calculation takes them yet.
struct AdditionalStresses {
    double sigma_bi = 0;
    double sigma_si = 0;

    bool operator==(const AdditionalStresses&) const = default;
};

// The additional-stresses window, shown modelessly; it keeps its values
// between showings. "Применить" stores both values (only when both are
// numbers) and closes; "Отменить" shows the stored values again; "Закрыть" and
// the title bar close without storing.
class TFrmAddImpacts final : public QDialog {
    Q_OBJECT

public:
    explicit TFrmAddImpacts(QWidget* parent = nullptr);

    const AdditionalStresses& stresses() const { return stresses_; }
    void set_stresses(const AdditionalStresses& stresses) { stresses_ = stresses; }

    // The stored values into the edits, in the user's number form.
    void fill_controls();

    void btn_okClick();
    void btn_cancelClick() { fill_controls(); }
    void btn_closeClick() { close(); }

protected:
    // Each showing starts from the stored values.
    void showEvent(QShowEvent* event) override;

private:
    AdditionalStresses stresses_;
    QLabel* lbl_sigma_bi;
    QLineEdit* edt_sigma_bi;
    QLabel* lbl_sigma_si;
    QLineEdit* edt_sigma_si;
};

}  // namespace qv
