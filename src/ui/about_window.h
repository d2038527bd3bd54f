#pragma once

#include <QDialog>

namespace qv {

// The about window, shown modally from the help menu.
class TAboutProgForm final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutProgForm(QWidget* parent = nullptr);
};

}  // namespace qv
