#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qv {

// The twelve month names in the genitive ("января" … "декабря"), January
// first, UTF-8.
extern const std::array<const char*, 12> month_names_genitive;

// "Версия 2.3 от <day> <month> <year> г, <hour>:<minutes> " (ending in a
// blank): the day and hour without a leading zero, the minutes with two
// digits, no seconds; e.g. 17 January 2024 9:05 gives
// "Версия 2.3 от 17 января 2024 г, 9:05 ".
QString version_line(const QDateTime& modified);

// The version line of the file's last modification in local time; empty text
// when the file cannot be opened for reading.
QString version_line_of_file(const QString& path);

// The about window, shown modally: the program's name, its version line from
// the running program's own file, what it calculates, and where to write.
class TAboutProgForm final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutProgForm(QWidget* parent = nullptr);

    // The version line of the running program's executable, wherever it was
    // started from and whatever its file is called.
    static QString GetVersion();

    // The three links, opened with the user's applications.
    void Label5Click();       // the program's web page
    void Label6Click();       // mail to the developers
    void Label_authorClick();  // mail to the author

    static QString programs_page() { return QStringLiteral("https://example.org/quorvel/"); }
    static QString developers_mail() { return QStringLiteral("quorvel@example.org"); }
    static QString author_mail() { return QStringLiteral("author.quorvel@example.org"); }

protected:
    // Every showing reads the version line anew.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Label_Prog;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label_author;
};

}  // namespace qv
