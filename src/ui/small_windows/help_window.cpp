/*
 * Builds the help window: a top-level widget holding one read-only rich-text view with a fixed
 * HTML summary of what the program checks and how to use it.
 */
#include "ui/small_windows/help_window.h"

#include "ui/widgets/window_font.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace qv {

// Qt::Window makes the widget a separate top-level window even when a parent is given.
THelpForm::THelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral(" Справка"));
    setFont(window_font());
    // The window uses resize rather than setFixedSize, so this is only the starting size and the
    // user can change it.
    resize(852, 670);

    CppWebBrowser1 = new QTextBrowser(this);
    CppWebBrowser1->setObjectName(QStringLiteral("CppWebBrowser1"));
    // With link opening off, a clicked link is not followed inside the view.
    CppWebBrowser1->setOpenLinks(false);
    CppWebBrowser1->setHtml(QStringLiteral(
        "<h3>Quorvel</h3>"
        "<p>Программа проверяет однопролётную сталежелезобетонную балку перекрытия: стальной двутавр, "
        "прокатный или сварной, совместно с железобетонной плитой (плоской или по профилированному "
        "настилу), объединённые гибкими упорами; при монтаже балка может опираться на 0–3 временные "
        "опоры.</p>"
        "<p>Расчёт выполняется по СП 266.1325800.2016 или СП 35.13330.2011.</p>"
        "<p><b>Порядок работы.</b> Задайте пролёт, нагрузки и коэффициенты на главном окне, выберите "
        "сечение, сталь, бетон, арматуру и упоры в их окнах и нажмите «Расчёт». Результаты — "
        "геометрические характеристики сечений, коэффициенты использования и эпюры — показываются на "
        "главном окне. Проект сохраняется командами меню «Файл»; отчёт в формате Word выводится "
        "командой «Вывод отчёта».</p>"
        "<p>Подробное описание — в руководстве пользователя (меню «Справка»).</p>"));

    auto* layout = new QVBoxLayout(this);
    // Zero margins let the text view fill the whole window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CppWebBrowser1);
}

}  // namespace qv
