#pragma once

#include <QWidget>

namespace qv {

// The help window: created at start-up and kept, never shown (the help
// command opens the user manual instead).
class THelpForm final : public QWidget {
    Q_OBJECT

public:
    explicit THelpForm(QWidget* parent = nullptr);
};

}  // namespace qv
