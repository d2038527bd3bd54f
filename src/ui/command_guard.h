#pragma once

#include <QString>

#include <functional>

// The catch boundary of one command (a button, a menu item, a dialog action):
// no exception leaves a Qt handler.

namespace qv {

// Runs `body`. A refused field ends it quietly (the check has shown its
// message); the flat-plate condition shows its warning; a calculation error
// shows its text; anything else an error box naming `command`.
void run_command(const QString& command, const std::function<void()>& body);

}  // namespace qv
