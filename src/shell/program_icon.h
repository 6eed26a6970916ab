#pragma once
// The program's own icon, on every window that has none of its own (the main
// window, the monitor, the connection list, the dialogs); the object windows
// carry their kind's icon instead.
#include <QIcon>

namespace kw {

QIcon ProgramIcon();
// Makes ProgramIcon() the application's window icon. Called once at start-up.
void UseProgramIcon();

}  // namespace kw
