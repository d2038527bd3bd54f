#pragma once

#include <QDialog>

namespace qv {

// The largest self-equilibrated stresses (MPa) the engineer notes for the
// concrete and the reinforcement. No calculation takes them yet.
struct AdditionalStresses {
    double sigma_bi = 0;
    double sigma_si = 0;
};

// The additional-stresses window, shown modelessly; it keeps its values
// between showings.
class TFrmAddImpacts final : public QDialog {
    Q_OBJECT

public:
    explicit TFrmAddImpacts(QWidget* parent = nullptr);

    const AdditionalStresses& stresses() const { return stresses_; }

private:
    AdditionalStresses stresses_;
};

}  // namespace qv
