# Run by the test core_includes_test (cmake -DCORE_OBJECTS=<file> -P CheckCoreIncludes.cmake) once
# the build is done. Qt's include root is on every target's path, so <QLabel> or
# <QtCharts/QChart> compiles inside a core library although the core links no widget module; the
# link check at configuration cannot see it. The compiler's dependency files (.o.d beside each
# object) name every header an object read, through any number of the project's own headers, so
# they are the one reliable place to look. CORE_OBJECTS, written at configuration, sets
# MNEMRA_CORES and, for each core, MNEMRA_CORE_<name>_DIR (its object folder) and
# MNEMRA_CORE_<name>_DEPFILES (the dependency file each of its sources compiled alone must have)
# and MNEMRA_CORE_<name>_UNITS (whether others are compiled together in units).
if(NOT CORE_OBJECTS OR NOT EXISTS "${CORE_OBJECTS}")
  message(FATAL_ERROR "CheckCoreIncludes: give -DCORE_OBJECTS=<the list written at configuration>")
endif()
include("${CORE_OBJECTS}")

# The Qt modules a core may not use, as they appear in a header's path.
set(forbidden "/Qt(Widgets|Charts|PrintSupport|SvgWidgets|OpenGLWidgets)/")

set(faults "")
foreach(core IN LISTS MNEMRA_CORES)
  set(dir "${MNEMRA_CORE_${core}_DIR}")
  # A source without its dependency file would pass unseen: the check insists on every one
  # (built first, with a generator that keeps them, as the Makefile generator does).
  foreach(depfile IN LISTS MNEMRA_CORE_${core}_DEPFILES)
    if(NOT EXISTS "${dir}/${depfile}")
      list(APPEND faults "${core}: ${dir}/${depfile} is missing, so it is not built yet")
    endif()
  endforeach()
  # Sources compiled together in units (a unity build) have one dependency file per unit: every
  # unit CMake wrote must have been compiled.
  if(MNEMRA_CORE_${core}_UNITS)
    file(GLOB units "${dir}/Unity/unity_*.cxx")
    if(NOT units)
      list(APPEND faults "${core}: ${dir}/Unity holds no unit, so it is not built yet")
    endif()
    foreach(unit IN LISTS units)
      if(NOT EXISTS "${unit}.o.d")
        list(APPEND faults "${core}: ${unit}.o.d is missing, so it is not built yet")
      endif()
    endforeach()
  endif()
  # Every object's file, the generated ones (moc) included.
  file(GLOB_RECURSE depfiles "${dir}/*.o.d")
  foreach(depfile IN LISTS depfiles)
    file(STRINGS "${depfile}" lines REGEX "${forbidden}")
    if(lines)
      list(GET lines 0 line)
      string(REGEX MATCH "[^ \\\\]*${forbidden}[^ \\\\]*" header "${line}")
      file(RELATIVE_PATH object "${dir}" "${depfile}")
      string(REGEX REPLACE "\\.d$" "" object "${object}")
      list(APPEND faults "${core}: ${object} includes ${header}, a widget module's header")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "A core library may use at most Qt Core and Qt Gui:\n  ${text}")
endif()
list(LENGTH MNEMRA_CORES count)
message(STATUS "${count} core libraries include no widget module's header")
