# A folder's widget-free core: the library its screens and the batch mode build on, which links
# at most Qt Core and Qt Gui, so its tests run without a display and without building any screen.
# An ENGINE library (the model, the experiments, the texts) links nothing of Qt at all: it is what
# every front end shares, the desktop program as well as one that has no Qt to link.
#
#   mnemra_core_library(<name> [ENGINE] SOURCES <file>... [LIBRARIES <target>...])
#
# mnemra_check_core_libraries(), called once every target exists, stops the configuration when a
# core library reaches any other Qt module, or an engine library any Qt module, through its own
# links or any project library's it links, naming the way it got there. With the tests it also adds core_includes_test, which
# fails when a core's object read a header of a widget module after all (Qt's include root lets
# <QLabel> compile anywhere): see CheckCoreIncludes.cmake.
function(mnemra_core_library name)
  cmake_parse_arguments(PARSE_ARGV 1 core "ENGINE" "" "SOURCES;LIBRARIES")
  if(core_UNPARSED_ARGUMENTS OR NOT core_SOURCES)
    message(FATAL_ERROR "mnemra_core_library(${name}): give SOURCES, and LIBRARIES if any")
  endif()
  add_library(${name} STATIC ${core_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(core_LIBRARIES)
    target_link_libraries(${name} PUBLIC ${core_LIBRARIES})
  endif()
  set_property(GLOBAL APPEND PROPERTY MNEMRA_CORE_LIBRARIES ${name})
  if(core_ENGINE)
    set_property(GLOBAL APPEND PROPERTY MNEMRA_ENGINE_LIBRARIES ${name})
  endif()
  # A folder of screens beside it leaves these sources to the core (mnemra_screen_folder).
  foreach(source IN LISTS core_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    set_property(DIRECTORY APPEND PROPERTY MNEMRA_CORE_SOURCES "${source}")
  endforeach()
endfunction()

# The Qt modules a core may use, by their versioned and their versionless names.
set(MNEMRA_CORE_QT_ALLOWED Qt6::Core Qt6::Gui Qt::Core Qt::Gui)

# Every library that target reaches through the project's own libraries, as "a -> b -> Qt6::X".
function(_mnemra_core_reach target path out)
  set(found "")
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface)
    if(NOT link OR link MATCHES "^\\$<")
      continue()
    endif()
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      get_target_property(aliased ${link} ALIASED_TARGET)
      if(aliased)
        set(link ${aliased})
      endif()
      if(NOT imported AND NOT "${link}" IN_LIST path)
        _mnemra_core_reach(${link} "${path};${link}" deeper)
        list(APPEND found ${deeper})
        continue()
      endif()
    endif()
    list(JOIN path " -> " chain)
    list(APPEND found "${chain} -> ${link}")
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(mnemra_check_core_libraries)
  get_property(cores GLOBAL PROPERTY MNEMRA_CORE_LIBRARIES)
  get_property(engines GLOBAL PROPERTY MNEMRA_ENGINE_LIBRARIES)
  foreach(core IN LISTS cores)
    _mnemra_core_reach(${core} ${core} reached)
    foreach(chain IN LISTS reached)
      string(REGEX MATCH "[^ ]+$" end "${chain}")
      if(core IN_LIST engines AND end MATCHES "^Qt6?::")
        message(FATAL_ERROR "The engine library ${core} may link nothing of Qt, but reaches ${end}: ${chain}")
      endif()
      if(end MATCHES "^Qt6?::" AND NOT end IN_LIST MNEMRA_CORE_QT_ALLOWED)
        message(FATAL_ERROR "The core library ${core} may link at most Qt Core and Qt Gui, but reaches "
                            "${end}: ${chain}")
      endif()
    endforeach()
  endforeach()
  if(BUILD_TESTING)
    _mnemra_add_core_includes_test("${cores}")
    # The check itself, on a made-up project whose engine reaches Qt through another library.
    mnemra_add_test(engine_libraries_check_test COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/cmake/engine_check
                    -B ${CMAKE_BINARY_DIR}/engine_check)
    set_tests_properties(
      engine_libraries_check_test
      PROPERTIES PASS_REGULAR_EXPRESSION
                 "The engine library mnemra_fake_engine may link nothing of Qt, but reaches[ \n]+Qt6::Core: mnemra_fake_engine -> mnemra_fake_between -> Qt6::Core"
                 FAIL_REGULAR_EXPRESSION "mnemra_fake_core")
  endif()
endfunction()

# Where each core's objects and their dependency files lie, for CheckCoreIncludes.cmake.
function(_mnemra_add_core_includes_test cores)
  set(text "set(MNEMRA_CORES ${cores})\n")
  foreach(core IN LISTS cores)
    get_target_property(source_dir ${core} SOURCE_DIR)
    get_target_property(binary_dir ${core} BINARY_DIR)
    get_target_property(sources ${core} SOURCES)
    get_target_property(unity ${core} UNITY_BUILD)
    set(depfiles "")
    set(in_units OFF)
    foreach(source IN LISTS sources)
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${source_dir}")
      file(RELATIVE_PATH relative "${source_dir}" "${source}")
      # Only sources of the folder are named after their path; the rest the glob finds.
      if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT relative MATCHES "^\\.\\.")
        get_source_file_property(alone "${source}" DIRECTORY "${source_dir}" SKIP_UNITY_BUILD_INCLUSION)
        if(unity AND NOT alone)
          # Compiled inside a unit: the unit's dependency file speaks for it.
          set(in_units ON)
        else()
          list(APPEND depfiles "${relative}.o.d")
        endif()
      endif()
    endforeach()
    string(APPEND text "set(MNEMRA_CORE_${core}_DIR \"${binary_dir}/CMakeFiles/${core}.dir\")\n"
                       "set(MNEMRA_CORE_${core}_DEPFILES \"${depfiles}\")\n"
                       "set(MNEMRA_CORE_${core}_UNITS ${in_units})\n")
  endforeach()
  set(list_file "${CMAKE_BINARY_DIR}/core_objects.cmake")
  file(WRITE "${list_file}" "${text}")
  mnemra_add_test(core_includes_test COMMAND ${CMAKE_COMMAND} -DCORE_OBJECTS=${list_file} -P
                  ${PROJECT_SOURCE_DIR}/cmake/CheckCoreIncludes.cmake)

  # The check itself, on a made-up core: one object that read a widget header, one that did not,
  # and a source never built. It must name the first and the last, and never the clean one.
  set(fake "${CMAKE_BINARY_DIR}/core_includes_check")
  file(WRITE "${fake}/objects/clean.cpp.o.d" "clean.cpp.o: ../clean.cpp \\\n /usr/include/qt6/QtCore/qstring.h\n")
  file(WRITE "${fake}/objects/label.cpp.o.d"
       "label.cpp.o: ../label.cpp \\\n /usr/include/qt6/QtCore/qstring.h \\\n /usr/include/qt6/QtWidgets/qlabel.h\n")
  file(WRITE "${fake}/core_objects.cmake"
       "set(MNEMRA_CORES mnemra_fake_core)\n"
       "set(MNEMRA_CORE_mnemra_fake_core_DIR \"${fake}/objects\")\n"
       "set(MNEMRA_CORE_mnemra_fake_core_DEPFILES \"clean.cpp.o.d;label.cpp.o.d;gone.cpp.o.d\")\n")
  mnemra_add_test(core_includes_check_test COMMAND ${CMAKE_COMMAND} -DCORE_OBJECTS=${fake}/core_objects.cmake -P
                  ${PROJECT_SOURCE_DIR}/cmake/CheckCoreIncludes.cmake)
  set_tests_properties(
    core_includes_check_test
    PROPERTIES PASS_REGULAR_EXPRESSION
               "gone\\.cpp\\.o\\.d is missing[^\n]*\n *mnemra_fake_core: label\\.cpp\\.o includes /usr/include/qt6/QtWidgets/qlabel\\.h, a widget module's header"
               FAIL_REGULAR_EXPRESSION "clean\\.cpp\\.o includes")
endfunction()
