#pragma once
// The program's icon, drawn at start-up: no image files to ship or load.

class QIcon;

namespace kestrane {

QIcon ProgramIcon();

} // namespace kestrane
