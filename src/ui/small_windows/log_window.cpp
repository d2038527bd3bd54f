/*
 * Builds the log window as a window of its own: a read-only monospaced text area fills the top
 * row, and a clear button at the bottom right empties it.
 */
#include "ui/small_windows/log_window.h"

#include "ui/widgets/window_font.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qv {

// Qt::Window makes this a separate top-level window even when it has a parent, while the parent
// still owns it.
TFormLogger::TFormLogger(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormLogger"));
    setWindowTitle(QStringLiteral("Лог"));
    setFont(window_font());
    resize(499, 256);

    mm_logger = new QPlainTextEdit(this);
    mm_logger->setObjectName(QStringLiteral("mm_logger"));
    mm_logger->setReadOnly(true);
    mm_logger->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(16);
    mm_logger->setFont(mono);

    auto* btn_clean = new QPushButton(QStringLiteral("Очистить"), this);
    btn_clean->setObjectName(QStringLiteral("btn_clean"));
    connect(btn_clean, &QPushButton::clicked, this, &TFormLogger::btn_cleanClick);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 6, 6);
    // The text area spans both columns, and column 0 takes all extra width, so the button in
    // column 1 keeps its size at the right edge.
    layout->addWidget(mm_logger, 0, 0, 1, 2);
    layout->addWidget(btn_clean, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(0, 1);
}

void TFormLogger::btn_cleanClick() { mm_logger->clear(); }

}  // namespace qv
