# `cpack -G DEB`: the installed tree as a Debian package.
set(CPACK_PACKAGE_NAME kestrane)
set(CPACK_PACKAGE_VENDOR "${KESTRANE_MAKER}")
set(CPACK_PACKAGE_CONTACT "${KESTRANE_MAKER} <${KESTRANE_EMAIL}>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "betting calculator for EU, UK and US odds")
set(CPACK_PACKAGE_HOMEPAGE_URL "${KESTRANE_HOME_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kestrane)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 and Wayland platform plugins: libqt6gui6 only recommends them, and
# without one the program cannot open a window. Merged with the libraries found.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xchm)
# The synopsis is the summary above; this is the long description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Six small calculators for sports odds in one window: an odds converter,
an odds inverter, arbitrage stakes on two to four outcomes, the bookmaker's
margin with each outcome's implied probability, the win pay of a parlay of
up to fourteen legs, and match odds from two teams' win/draw/loss records.
.
Every price can be typed as EU odds (1.45), UK odds (4/6) or US odds
(+250, -150); results are exact to the cent. The help file opens in a CHM
viewer such as xchm. The command-line tool kestrane-calc runs the same
calculations without a window, one at a time or as JSON Lines.")
# The program's package holds everything but the Python module, which has
# a package of its own (below).
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
include(CPack)

# python3-kestrane: `cpack --config CPackConfig-python3.cmake` makes it from
# the install component `python`, with the program package's settings but
# its own name, dependencies and description.
if(KESTRANE_PYTHON)
  file(WRITE ${PROJECT_BINARY_DIR}/CPackConfig-python3.cmake
"include(\"${PROJECT_BINARY_DIR}/CPackConfig.cmake\")
set(CPACK_INSTALL_CMAKE_PROJECTS \"${PROJECT_BINARY_DIR};${PROJECT_NAME};python;/\")
set(CPACK_PACKAGE_NAME python3-kestrane)
set(CPACK_DEBIAN_PACKAGE_NAME python3-kestrane)
set(CPACK_DEBIAN_PACKAGE_SOURCE kestrane)
set(CPACK_DEBIAN_PACKAGE_SECTION python)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY \"betting calculator for EU, UK and US odds - Python 3 module\")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION \"The Kestrane betting calculator's arithmetic as a Python library on numpy:
the bookmaker's margin taken out of whole tables of books by any of nine
methods, odds in every format, stakes for a budget, Kelly stakes, bet slips
settled exactly and the lay and hedge of exchange bets, with the figures of
kestrane-calc to the bit. A pandas helper adds result columns to a
DataFrame; the module's array calls run on Dask workers as they are.\")
set(CPACK_DEBIAN_PACKAGE_DEPENDS \"${KESTRANE_PYTHON_DEPENDS}, python3-numpy\")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS python3-pandas)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS \"python3-dask, python3-distributed\")
")
endif()
