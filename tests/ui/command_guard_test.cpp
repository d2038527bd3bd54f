/*
 * Runs run_command over a table of bodies, each ending a different way, and compares the boxes
 * recorded during each run with the expected ones. Each row gives a label, the body, and the boxes
 * it should show by kind, text and caption; an empty list means no box at all. A new recorder is
 * made for each row, so one row's boxes never reach the next.
 */
#include "ui/commands/command_guard.h"

#include "analysis/beam_check_sp35.h"
#include "files/project_file_error.h"
#include "materials/calculation_error.h"
#include "platform/platform_fakes.h"
#include "ui/widgets/numeric_input.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>
#include <string_view>

namespace qv {
namespace {

using testing::ShownBox;

// Whatever a command throws ends at its boundary with the right box.
TEST(CommandGuard, EachKindOfFailureEndsWithItsMessage) {
    // The command's name is the caption of a file error's box, and it appears in «» in every
    // unexpected-failure text.
    const QString command = QStringLiteral("Вывод отчёта");
    // The warning text is read from the exception itself as UTF-8, so this row follows whatever
    // wording that exception carries.
    const QString flat_plate = QString::fromUtf8(FlatPlateNotApplicable().what());
    const struct {
        const char* what;
        std::function<void()> body;
        std::vector<ShownBox> shown;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"refused field", [] { throw FieldRefused(QStringLiteral("Пролёт, мм")); }, {}},
        {"flat plate", [] { throw FlatPlateNotApplicable(); },
         {{ShownBox::Kind::warning, flat_plate, QStringLiteral("Предупреждение!")}}},
        {"calculation", [] { throw CalculationError("Расчёт невозможен."); },
         {{ShownBox::Kind::message, QStringLiteral("Расчёт невозможен."), QString()}}},
        {"file", [] { throw ProjectFileError("Не удалось записать файл «a.json»: нет места."); },
         {{ShownBox::Kind::error, QStringLiteral("Не удалось записать файл «a.json»: нет места."), command}}},
        {"unexpected", [] { throw std::out_of_range("vector"); },
         {{ShownBox::Kind::error,
           QStringLiteral("Команда «Вывод отчёта» прервана из-за непредвиденной ошибки.\n\nvector"),
           QStringLiteral("Ошибка")}}},
        // The library's English is not shown: a lack of memory and a failed
        // file operation are told in Russian words.
        {"out of memory", [] { throw std::bad_alloc(); },
         {{ShownBox::Kind::error,
           QStringLiteral("Команда «Вывод отчёта» прервана из-за непредвиденной ошибки.\n\nНедостаточно памяти."),
           QStringLiteral("Ошибка")}}},
        {"file operation",
         [] {
             // The expected text keeps the path but gives the permission-denied reason in Russian
             // instead of the library's English.
             throw std::filesystem::filesystem_error("cannot remove", std::filesystem::path("/tmp/a.docx"),
                                                     std::make_error_code(std::errc::permission_denied));
         },
         {{ShownBox::Kind::error,
           QStringLiteral("Команда «Вывод отчёта» прервана из-за непредвиденной ошибки.\n\nОшибка при работе с "
                          "файлом «/tmp/a.docx»: нет прав доступа."),
           QStringLiteral("Ошибка")}}},
        {"system call",
         [] { throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), "open"); },
         {{ShownBox::Kind::error,
           QStringLiteral("Команда «Вывод отчёта» прервана из-за непредвиденной ошибки.\n\nСлишком много "
                          "символических ссылок (возможно, ссылка указывает сама на себя)."),
           QStringLiteral("Ошибка")}}},
        {"not an exception", [] { throw 1; },
         {{ShownBox::Kind::error, QStringLiteral("Команда «Вывод отчёта» прервана из-за непредвиденной ошибки."),
           QStringLiteral("Ошибка")}}},
    };
    // A refused field ends without a box, a calculation error shows its own text as a plain
    // message with no caption, and every other failure is an error box. Only the "nothing" row
    // returns true.
    for (const auto& c : cases) {
        // Labels any failure with its row's name.
        SCOPED_TRACE(c.what);
        testing::RecordingMessageBoxes boxes;
        // Only a command that ran to its end completed.
        EXPECT_EQ(run_command(command, c.body), std::string_view(c.what) == "nothing");
        EXPECT_EQ(boxes.shown, c.shown);
    }
}

}  // namespace
}  // namespace qv
