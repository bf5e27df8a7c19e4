#pragma once
// The program's window icon: the images a window's title bar and the task
// switcher show, rendered at build time from data/icons/kestrane.svg and built
// into the program. The launcher's larger sizes come from the installed theme.

class QIcon;

namespace kestrane {

// ProgramIcon().availableSizes() -> 16x16, 32x32, 48x48
QIcon ProgramIcon();

} // namespace kestrane
