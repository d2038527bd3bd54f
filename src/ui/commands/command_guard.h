#pragma once

#include <QString>

#include <functional>

// Every handler of a menu item, button or dialog action is one catch
// boundary: no exception ever leaves it into Qt's event loop.

namespace qv {

// Runs `body`, the whole of the command `command_name` (its caption as the
// user knows it, e.g. "Вывод отчёта"), and ends whatever it throws here:
// - FieldRefused: the check has shown its message; nothing more is said;
// - FlatPlateNotApplicable: its warning, captioned "Предупреждение!";
// - CalculationError: its text in a plain message box;
// - ProjectFileError: its text in an error box captioned with the command;
// - anything else: an error box naming the command and, when known, the cause
//   (in Russian words for a lack of memory and a failed system call).
// True when `body` ran to its end, false when it threw.
bool run_command(const QString& command_name, const std::function<void()>& body) noexcept;

}  // namespace qv
