#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace qv {

// The log window: a text area and a button that empties it. Made when first
// asked for and kept; nothing shows it.
class TFormLogger final : public QWidget {
    Q_OBJECT

public:
    explicit TFormLogger(QWidget* parent = nullptr);

    void btn_cleanClick();

private:
    QPlainTextEdit* mm_logger;
};

}  // namespace qv
