# A folder's widget-free core: the library its screens and the batch mode build on, which links
# at most Qt Core and Qt Gui (the model: nothing of Qt), so its tests run without a display and
# without building any screen.
#
#   mnemra_core_library(<name> SOURCES <file>... [LIBRARIES <target>...])
#
# mnemra_check_core_libraries(), called once every target exists, stops the configuration when a
# core library reaches any other Qt module, through its own links or any project library's
# it links, naming the way it got there.
function(mnemra_core_library name)
  cmake_parse_arguments(PARSE_ARGV 1 core "" "" "SOURCES;LIBRARIES")
  if(core_UNPARSED_ARGUMENTS OR NOT core_SOURCES)
    message(FATAL_ERROR "mnemra_core_library(${name}): give SOURCES, and LIBRARIES if any")
  endif()
  add_library(${name} STATIC ${core_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(core_LIBRARIES)
    target_link_libraries(${name} PUBLIC ${core_LIBRARIES})
  endif()
  set_property(GLOBAL APPEND PROPERTY MNEMRA_CORE_LIBRARIES ${name})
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
  foreach(core IN LISTS cores)
    _mnemra_core_reach(${core} ${core} reached)
    foreach(chain IN LISTS reached)
      string(REGEX MATCH "[^ ]+$" end "${chain}")
      if(end MATCHES "^Qt6?::" AND NOT end IN_LIST MNEMRA_CORE_QT_ALLOWED)
        message(FATAL_ERROR "The core library ${core} may link at most Qt Core and Qt Gui, but reaches "
                            "${end}: ${chain}")
      endif()
    endforeach()
  endforeach()
endfunction()
