# Where the program lands when installed, and the names the desktop knows it by.
include(GNUInstallDirs)

# Directories as Debian has them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program and its help file share one folder, so Help Topics finds
# help.chm beside the executable; bin/kestrane is a link into it.
set(KESTRANE_INSTALL_PROGRAMDIR "lib/kestrane" CACHE STRING "Folder (under the prefix) of the program and its help file")
set(KESTRANE_PROGRAM_BUILD_DIR ${PROJECT_BINARY_DIR}/shell)

# The desktop file's name, the icon's name and the AppStream id: the home
# page's domain reversed.
set(KESTRANE_APP_ID "example.kestrane.BettingCalculator" CACHE STRING "Desktop and AppStream id of the program")
set(KESTRANE_LICENSE_SPDX "LicenseRef-proprietary" CACHE STRING "The program's licence as an SPDX expression")
set(KESTRANE_LICENSE_TEXT "All rights reserved." CACHE STRING "The program's licence text in the package's copyright file")

# This release, for the AppStream metainfo and the package's changelog.
set(KESTRANE_RELEASE_DATE "2026-12-16")
set(KESTRANE_RELEASE_DATE_RFC2822 "Wed, 16 Dec 2026 00:00:00 +0000")

# The maker's name and the years, taken from the About box's copyright line.
string(REGEX REPLACE "^Copyright \\([Cc]\\) +([0-9, -]+[0-9]) +(.*)$" "\\2" KESTRANE_MAKER "${KESTRANE_COPYRIGHT}")
string(REGEX REPLACE "^Copyright \\([Cc]\\) +([0-9, -]+[0-9]) +(.*)$" "\\1" KESTRANE_COPYRIGHT_YEARS "${KESTRANE_COPYRIGHT}")
