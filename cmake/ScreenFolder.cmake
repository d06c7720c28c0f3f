# A folder of screens: every .cpp in it, except those named after EXCLUDE (the files of the
# folder's widget-free core, say), joins the static library <lib>, linked to the libraries
# given; its tests/ folder, when tests are built, adds its tests (mnemra_add_test).
#
#   mnemra_screen_folder(<lib> <library>... [EXCLUDE <file>...])
function(mnemra_screen_folder lib)
  cmake_parse_arguments(PARSE_ARGV 1 folder "" "" "EXCLUDE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS folder_EXCLUDE)
    get_filename_component(excluded "${excluded}" ABSOLUTE)
    list(REMOVE_ITEM sources "${excluded}")
  endforeach()
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC ${folder_UNPARSED_ARGUMENTS})
  if(BUILD_TESTING)
    add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
endfunction()
