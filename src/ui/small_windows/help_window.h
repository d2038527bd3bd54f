#pragma once

#include <QWidget>

class QTextBrowser;

namespace qv {

// The help window: a short text on what the program does and where the user
// manual is. Made when first asked for and kept; nothing shows it (the help
// command opens the user manual instead).
class THelpForm final : public QWidget {
    Q_OBJECT

public:
    explicit THelpForm(QWidget* parent = nullptr);

private:
    QTextBrowser* CppWebBrowser1;
};

}  // namespace qv
