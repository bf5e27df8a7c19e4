#pragma once
// The program's icon: the images the desktop shows in its menus, rendered at
// build time from data/icons/kestrane.svg and built into the program.

class QIcon;

namespace kestrane {

// ProgramIcon().availableSizes() -> 16x16, 32x32, 48x48, 256x256
QIcon ProgramIcon();

} // namespace kestrane
