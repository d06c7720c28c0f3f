# A folder of screens: every .cpp in it joins the static library <lib>, linked to the libraries
# given, but for the sources of the folder's core library (mnemra_core_library, declared first);
# its tests/ folder, when tests are built, adds its tests (mnemra_add_test).
function(mnemra_screen_folder lib)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  get_property(core_sources DIRECTORY PROPERTY MNEMRA_CORE_SOURCES)
  if(core_sources)
    list(REMOVE_ITEM sources ${core_sources})
  endif()
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC ${ARGN})
  if(BUILD_TESTING)
    add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
endfunction()
