#pragma once

#include <QWidget>

namespace qv {

// The log window: created at start-up and kept, never shown.
class TFormLogger final : public QWidget {
    Q_OBJECT

public:
    explicit TFormLogger(QWidget* parent = nullptr);
};

}  // namespace qv
