# A QtTest program run offscreen: mnemra_qt_test(<target> <source> <libraries>...).
function(mnemra_qt_test target source)
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARGN} Qt6::Test)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${MNEMRA_TEST_ENV}")
endfunction()

# A folder of screens: every .cpp in it joins the static library <lib>; every
# tests/test_*.cpp becomes a QtTest program <prefix>_test_..., run offscreen; tests/*.cmake
# files add tests that need more (a CUPS queue, say).
function(mnemra_screen_folder lib prefix)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/test_*.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    set(target ${prefix}_${name})
    mnemra_qt_test(${target} ${src} ${lib} mnemra_shell_testing)
    target_compile_definitions(${target} PRIVATE
      MNEMRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MNEMRA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  endforeach()

  file(GLOB extras CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cmake)
  foreach(extra ${extras})
    include(${extra})
  endforeach()
endfunction()
