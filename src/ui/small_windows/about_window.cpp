/*
 * Builds the about dialog and the version line it shows. The line comes from the running
 * executable's modification time, formatted with Russian genitive month names, and is read again
 * whenever the program shows the dialog. Three labels styled as links are watched through the
 * dialog's event filter. A left-button release on one of them opens its page or a mail message
 * through shell(). The shown contact texts and the opened links both come from the class's static
 * functions, so they use the same strings.
 */
#include "ui/small_windows/about_window.h"

#include "platform/processes.h"
#include "ui/widgets/window_font.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace qv {

// The array is indexed by month minus one; the genitive form is the one that follows a day number
// in a Russian date.
const std::array<const char*, 12> month_names_genitive = {
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря",
};

QString version_line(const QDateTime& modified) {
    // For example, 3 March 2024 14:07 gives day 3, "марта", 2024, hour 14 and minutes "07". Only
    // the minutes get field width 2 with '0' fill, and at() bounds-checks the month index.
    const QDate date = modified.date();
    const QTime time = modified.time();
    return QStringLiteral("Версия 2.3 от %1 %2 %3 г, %4:%5 ")
        .arg(date.day())
        .arg(QString::fromUtf8(month_names_genitive.at(static_cast<std::size_t>(date.month() - 1))))
        .arg(date.year())
        .arg(time.hour())
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

QString version_line_of_file(const QString& path) {
    QFile file(path);
    // The open only tests that the file can be read; the time comes from QFileInfo, not from the
    // file's contents.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return version_line(QFileInfo(file).lastModified());
}

namespace {

QLabel* add_label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Blue, underlined, a pointing hand: a label that opens a link when clicked.
QLabel* add_link_label(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = add_label(parent, name, text);
    // The font and palette getters return copies, so each copy is changed and then set back on the
    // label.
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    // WindowText is the palette role a QLabel draws its text in.
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QLineEdit* add_read_only_edit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

TAboutProgForm::TAboutProgForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutProgForm"));
    setWindowTitle(QStringLiteral(" О программе"));
    setFont(window_font());
    // The size is fixed, so the layout below has to fit 377 by 285 pixels and the user cannot
    // resize the dialog.
    setFixedSize(377, 285);

    QLabel* Label4 = add_label(this, "Label4", QStringLiteral("Программа «Quorvel»"));
    QFont heading = Label4->font();
    heading.setBold(true);
    Label4->setFont(heading);
    Label4->setAlignment(Qt::AlignHCenter);
    // This text is a placeholder until showEvent puts the version line in.
    Label_Prog = add_label(this, "Label_Prog", QStringLiteral("Версия "));
    Label_Prog->setAlignment(Qt::AlignHCenter);

    auto* Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // With no frame, no scroll bars, no focus and the button face as its background, the read-only
    // text looks like part of the dialog.
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Memo1->setPalette(face);
    Memo1->setPlainText(QStringLiteral("Программа предназначена для выполнения расчёта \n"
                                       "Quorvel на действие положительного \n"
                                       "изгибающего момента в соответствии с документами:\n"
                                       " -   СП 266.1325800.2016  с Изменениями №1 и №2  \n"
                                       " -   СП 35.13330.2011 с  Изменениями №1, №2 и №3 \n"));
    Memo1->document()->setDocumentMargin(2);
    // Five text lines each end in a newline, which leaves a sixth empty line. The height is six
    // line spacings plus 6 pixels; for example, a 15-pixel spacing gives 6 × 15 + 6 = 96.
    const int memo_lines = 6;
    Memo1->setFixedHeight(memo_lines * Memo1->fontMetrics().lineSpacing() + 6);

    QLabel* Label9 = add_label(this, "Label9",
                               QStringLiteral("С вопросами и предложениями можете обращаться к автору и / или "
                                              "разработчикам по указанным ниже контактам"));
    Label9->setWordWrap(true);
    QLabel* Label7 = add_label(this, "Label7", QStringLiteral("Разработчик: команда программы «Quorvel»"));
    // Label5, Label6 and Label_author are kept as members because the event filter compares
    // against them.
    Label5 = add_link_label(this, "Label5", programs_page());
    // This label shows only the scheme; the address beside it sits in a read-only edit, whose text
    // can still be selected and copied.
    Label6 = add_link_label(this, "Label6", QStringLiteral("mailto:"));
    QLineEdit* Edit1 = add_read_only_edit(this, "Edit1", developers_mail());
    QLabel* Label1 = add_label(this, "Label1", QStringLiteral("Автор: разработчики программы «Quorvel»"));
    QLabel* Label2 = add_label(this, "Label2", QStringLiteral("Телефон: не указан"));
    Label_author = add_link_label(this, "Label_author", QStringLiteral("mailto:"));
    QLineEdit* Edit2 = add_read_only_edit(this, "Edit2", author_mail());

    // A left-over edit of the form, kept below the visible area.
    QLineEdit* Edit_author = add_read_only_edit(this, "Edit_author", QStringLiteral("dummy"));
    Edit_author->setFocusPolicy(Qt::NoFocus);
    Edit_author->setGeometry(8, 300, 150, 20);

    // Rows 0 to 5 hold full-width captions, and rows 2 and 5 each hold a link label beside its
    // address edit; column 1 takes the spare width.
    auto* contacts = new QGridLayout;
    contacts->setHorizontalSpacing(6);
    contacts->setVerticalSpacing(2);
    contacts->addWidget(Label7, 0, 0, 1, 2);
    contacts->addWidget(Label5, 1, 0, 1, 2);
    contacts->addWidget(Label6, 2, 0);
    contacts->addWidget(Edit1, 2, 1);
    contacts->addWidget(Label1, 3, 0, 1, 2);
    contacts->addWidget(Label2, 4, 0, 1, 2);
    contacts->addWidget(Label_author, 5, 0);
    contacts->addWidget(Edit2, 5, 1);
    contacts->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(3);
    layout->addWidget(Label4);
    layout->addWidget(Label_Prog);
    layout->addWidget(Memo1);
    layout->addWidget(Label9);
    layout->addLayout(contacts);
    // The stretch keeps all content packed at the top of the fixed-size dialog.
    layout->addStretch(1);

    // The dialog filters the labels' events itself, because QLabel emits no click signal.
    for (QLabel* link : {Label5, Label6, Label_author}) link->installEventFilter(this);
}

QString TAboutProgForm::GetVersion() { return version_line_of_file(QCoreApplication::applicationFilePath()); }

void TAboutProgForm::Label5Click() { shell().open_link(programs_page()); }

void TAboutProgForm::Label6Click() { shell().open_link(QStringLiteral("mailto:") + developers_mail()); }

void TAboutProgForm::Label_authorClick() { shell().open_link(QStringLiteral("mailto:") + author_mail()); }

void TAboutProgForm::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as restoring a minimized window, so only
    // a show the program asks for rereads the file.
    if (!event->spontaneous()) Label_Prog->setText(GetVersion());
    QDialog::showEvent(event);
}

bool TAboutProgForm::eventFilter(QObject* watched, QEvent* event) {
    // Acting on the release matches a button click; a press alone opens nothing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // At most one comparison matches, so each release opens at most one link.
        if (watched == Label5) Label5Click();
        if (watched == Label6) Label6Click();
        if (watched == Label_author) Label_authorClick();
    }
    // The base call's result is returned, so the labels still receive the event after the link
    // opens.
    return QDialog::eventFilter(watched, event);
}

}  // namespace qv
