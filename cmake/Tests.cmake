# The one way a folder adds a test to CTest.
#
#   mnemra_add_test(<name> GTEST|QTEST SOURCES <file>... [LIBRARIES <target>...]
#                   [DEFINITIONS <name=value>...] [ARGS <argument>...] [ENVIRONMENT <name=value>...])
#       a test program <name> built from its sources, with GoogleTest's main or as a Qt Test
#       program, linked to the libraries it checks and their test support.
#   mnemra_add_test(<name> COMMAND <program> <argument>... [ENVIRONMENT <name=value>...])
#       a test that runs a program or script this build does not make.
#
# Every test runs without a display and in the same locale (MNEMRA_TEST_ENV), whatever the
# shell that starts CTest has set, and carries the label of its top folder (model, shell,
# results, ...), so `ctest -L model` runs one folder's tests.
function(mnemra_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "GTEST;QTEST" ""
                        "SOURCES;LIBRARIES;DEFINITIONS;ARGS;COMMAND;ENVIRONMENT")
  if(test_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mnemra_add_test(${name}): not understood: ${test_UNPARSED_ARGUMENTS}")
  endif()
  if(test_COMMAND)
    if(test_GTEST OR test_QTEST OR test_SOURCES OR test_LIBRARIES OR test_DEFINITIONS OR test_ARGS)
      message(FATAL_ERROR "mnemra_add_test(${name}): a COMMAND test has no program of its own to build")
    endif()
    add_test(NAME ${name} COMMAND ${test_COMMAND})
  else()
    if(NOT test_SOURCES OR (test_GTEST AND test_QTEST) OR NOT (test_GTEST OR test_QTEST))
      message(FATAL_ERROR "mnemra_add_test(${name}): give SOURCES and one of GTEST or QTEST")
    endif()
    add_executable(${name} ${test_SOURCES})
    if(test_GTEST)
      target_link_libraries(${name} PRIVATE ${test_LIBRARIES} GTest::gtest_main)
    else()
      target_link_libraries(${name} PRIVATE ${test_LIBRARIES} Qt6::Test)
    endif()
    if(test_DEFINITIONS)
      target_compile_definitions(${name} PRIVATE ${test_DEFINITIONS})
    endif()
    add_test(NAME ${name} COMMAND ${name} ${test_ARGS})
    # A test's sources are compiled one by one (their common headers come precompiled): compiled
    # as one unit, GCC 12 warns of bounds faults that are not there in string code inlined from
    # one test file into another's context.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    # Emscripten's link at -O3 runs binaryen's whole optimiser over the program, most of a fresh
    # WebAssembly build's time. The objects stay compiled as the build type says; a test program
    # is linked with the light optimiser (the last -O given wins). The page's module keeps the
    # full optimiser, and its node tests hold it to the desktop's bytes.
    if(EMSCRIPTEN)
      target_link_options(${name} PRIVATE -O1)
    endif()
    # Which headers it is given precompiled is decided once every library exists
    # (mnemra_share_headers).
    if(test_GTEST)
      set_property(GLOBAL APPEND PROPERTY MNEMRA_GTEST_TARGETS ${name})
    else()
      set_property(GLOBAL APPEND PROPERTY MNEMRA_QTEST_TARGETS ${name})
    endif()
    # For the check that no test source is left out (mnemra_check_test_sources).
    foreach(source IN LISTS test_SOURCES)
      get_filename_component(source "${source}" ABSOLUTE)
      set_property(GLOBAL APPEND PROPERTY MNEMRA_TEST_SOURCES "${source}")
    endforeach()
  endif()

  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" label "${folder}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${MNEMRA_TEST_ENV};${test_ENVIRONMENT}"
                                          LABELS "${label}")
endfunction()

# A test file that no mnemra_add_test names would never run, and nothing would say so: the
# configuration stops instead. Test files are named test_*.cpp and live in a tests/ folder.
function(mnemra_check_test_sources)
  set(candidates "")
  foreach(folder tests */tests */*/tests)
    file(GLOB found LIST_DIRECTORIES false "${CMAKE_SOURCE_DIR}/${folder}/test_*.cpp"
         "${CMAKE_SOURCE_DIR}/${folder}/*_test.cpp")
    list(APPEND candidates ${found})
  endforeach()
  get_property(registered GLOBAL PROPERTY MNEMRA_TEST_SOURCES)
  set(missing "")
  foreach(source IN LISTS candidates)
    if(NOT source IN_LIST registered)
      file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${source}")
      list(APPEND missing "${relative}")
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "Test files that no mnemra_add_test names: ${missing}")
  endif()
endfunction()

