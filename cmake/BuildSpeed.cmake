# Settings that only make the build quicker.

# The Qt headers that nearly every window file includes. Parsing them costs
# each file about two seconds, so they are precompiled once for the program's
# windows and frame, and once for the window tests, which are built at another
# optimisation level and with QtTest.
set(KESTRANE_QT_PCH_HEADERS
  <QApplication> <QFrame> <QKeyEvent> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow>
  <QPushButton> <QRadioButton> <QString> <QWidget> <string> <vector>)

# moc reads the headers a file includes. Told the compiler's own macros, it
# reads the whole standard library behind Qt's headers too, about four times
# the work, and writes the same code for every class here.
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)

# ccache caches a file built with a precompiled header only when told that
# __DATE__, __TIME__ and macros defined before the header do not change it.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
