# Most of the build's time goes into reading the same heavy headers again and again: the standard
# library and GoogleTest in every test, Qt's widget modules in every screen and in every test of
# one. mnemra_share_headers(), called once every target exists, compiles each such set once as a
# precompiled header and hands it to every target that reads it.
#
# A precompiled header is only taken by a compile with the same code-generation flags, so each
# set is made by a target of its own built like its users: an executable for programs and tests,
# a static library for libraries (the two are position-independent in different ways), linked to
# what gives its users their flags (the memory model's floating-point rules reach nearly all).
#   GoogleTest's tests                     the standard library and GoogleTest (and Qt Core for
#                                          those that reach Qt)
#   Qt Test programs of Qt Core and Gui    those Qt modules
#   programs and tests of Qt's widgets     Qt Widgets as well
#   libraries of Qt's widgets              the same, made as a library
# Qt Test itself stays out: its header reads a definition Qt gives every test program with that
# program's own folders in it, which would make the header differ from one test to the next. A
# program that reaches less than a set needs (a Qt Test program of Qt Core alone) is compiled as
# before.
#
# The screens' sources each keep their design table and helpers under the same names in their
# own file, so they are not compiled in units (MNEMRA_UNITY_BUILD): for them, the shared header
# is what saves the time.
#
# GCC compiles a source without a precompiled header that does not fit it (the same text again,
# only slower; -Winvalid-pch says so). Clang refuses one instead, so only GCC is given them.
option(MNEMRA_PRECOMPILED_HEADERS "Share precompiled common headers among the targets (GCC)" ON)

set(MNEMRA_ENGINE_HEADERS <algorithm> <cmath> <cstdint> <functional> <limits> <memory> <optional>
    <string> <vector>)
# All of Qt Core: Qt Test's header reads all of it anyway.
set(MNEMRA_QT_GUI_HEADERS ${MNEMRA_ENGINE_HEADERS} <QtCore/QtCore> <QImage> <QPainter> <QFont> <QColor>
    <QPixmap> <QIcon> <QKeyEvent> <QGuiApplication>)
set(MNEMRA_QT_WIDGETS_HEADERS ${MNEMRA_QT_GUI_HEADERS} <QApplication> <QWidget> <QPushButton> <QLineEdit>
    <QLabel> <QCheckBox> <QRadioButton> <QListWidget> <QScrollBar> <QPlainTextEdit>)

# The most of Qt that target reaches through the project's libraries: "Widgets", "Gui", "Core",
# or "" for nothing of Qt.
function(_mnemra_qt_reach target out)
  _mnemra_core_reach(${target} ${target} chains)
  set(level "")
  foreach(chain IN LISTS chains)
    string(REGEX MATCH "[^ ]+$" end "${chain}")
    if(end MATCHES "^Qt6?::(Widgets|Charts|PrintSupport|SvgWidgets)$")
      set(${out} Widgets PARENT_SCOPE)
      return()
    elseif(end MATCHES "^Qt6?::Gui$")
      set(level Gui)
    elseif(end MATCHES "^Qt6?::" AND NOT level)
      set(level Core)
    endif()
  endforeach()
  set(${out} "${level}" PARENT_SCOPE)
endfunction()

# The target that makes one set: kind is EXECUTABLE, EXECUTABLE_WITH_MAIN or LIBRARY.
function(_mnemra_header_maker name kind headers)
  if(TARGET ${name})
    return()
  endif()
  set(source "${CMAKE_BINARY_DIR}/shared_headers/${name}.cpp")
  if(kind STREQUAL "EXECUTABLE_WITH_MAIN")
    file(CONFIGURE OUTPUT "${source}" CONTENT "int main() { return 0; }\n")
  else()
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Only its precompiled header is used.\n")
  endif()
  if(kind STREQUAL "LIBRARY")
    add_library(${name} STATIC "${source}")
  else()
    add_executable(${name} "${source}")
  endif()
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Every target this project defines, below dir.
function(_mnemra_targets_below dir out)
  get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    if(MNEMRA_GTEST_SOURCE_DIR AND subdirectory MATCHES "/googletest$")
      continue()
    endif()
    _mnemra_targets_below("${subdirectory}" deeper)
    list(APPEND found ${deeper})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(mnemra_share_headers)
  _mnemra_targets_below("${CMAKE_SOURCE_DIR}" targets)
  get_property(gtests GLOBAL PROPERTY MNEMRA_GTEST_TARGETS)
  get_property(qtests GLOBAL PROPERTY MNEMRA_QTEST_TARGETS)
  set(precompile OFF)
  if(MNEMRA_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(precompile ON)
  endif()
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$")
      continue()
    endif()
    _mnemra_qt_reach(${target} level)
    if(level STREQUAL "Widgets")
      set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
    if(NOT precompile)
      continue()
    endif()
    if(target IN_LIST gtests AND level)
      # Qt makes its users position-independent as a library is, not as a program.
      _mnemra_header_maker(mnemra_qt_engine_test_headers EXECUTABLE
                           "${MNEMRA_ENGINE_HEADERS};<gtest/gtest.h>;<QtCore/QtCore>"
                           mnemra_model GTest::gtest_main Qt6::Core)
      target_precompile_headers(${target} REUSE_FROM mnemra_qt_engine_test_headers)
    elseif(target IN_LIST gtests)
      _mnemra_header_maker(mnemra_engine_test_headers EXECUTABLE "${MNEMRA_ENGINE_HEADERS};<gtest/gtest.h>"
                           mnemra_model GTest::gtest_main)
      target_precompile_headers(${target} REUSE_FROM mnemra_engine_test_headers)
    elseif(level STREQUAL "Widgets" AND type STREQUAL "EXECUTABLE")
      _mnemra_header_maker(mnemra_widgets_program_headers EXECUTABLE_WITH_MAIN "${MNEMRA_QT_WIDGETS_HEADERS}"
                           mnemra_model Qt6::Widgets)
      target_precompile_headers(${target} REUSE_FROM mnemra_widgets_program_headers)
    elseif(level STREQUAL "Widgets")
      _mnemra_header_maker(mnemra_widgets_library_headers LIBRARY "${MNEMRA_QT_WIDGETS_HEADERS}"
                           mnemra_model Qt6::Widgets)
      target_precompile_headers(${target} REUSE_FROM mnemra_widgets_library_headers)
    elseif(level STREQUAL "Gui" AND target IN_LIST qtests)
      _mnemra_header_maker(mnemra_gui_test_headers EXECUTABLE_WITH_MAIN "${MNEMRA_QT_GUI_HEADERS}"
                           mnemra_model Qt6::Gui)
      target_precompile_headers(${target} REUSE_FROM mnemra_gui_test_headers)
    endif()
  endforeach()
endfunction()
