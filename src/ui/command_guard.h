#pragma once

#include <QString>

#include <functional>

// Every command of a window (a menu item, a button, a dialog action, the
// start-up) runs inside one catch boundary, so that no exception ever leaves
// a Qt event handler and the program always goes on:
//   - FieldRefused: the check has shown its message; the command ends quietly;
//   - FlatPlateNotApplicable: its warning, captioned "Предупреждение!";
//   - CalculationError: its text in a plain message box;
//   - ProjectFileError: its text in an error box;
//   - anything else: an error box naming the command.

namespace qv {

// Runs `body`; true when it ran to its end, false when it threw (after the
// message above). `command` is the command's name as the user knows it,
// e.g. "Расчёт".
bool run_command(const QString& command, const std::function<void()>& body);

}  // namespace qv
