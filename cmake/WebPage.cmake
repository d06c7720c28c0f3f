# The web page's single file (mnemra-razu.html) beside the installed lessons, so that the lesson
# pages' links (../mnemra-razu.html#...) open it from the installed copy, the Debian package's
# included. Built as tools/build-web.sh builds it: the engine with Debian's Emscripten in
# build-wasm/ (tools/build-web-engine.sh), then the page with the npm tools already in
# web/node_modules. Nothing is downloaded here: without those tools the page is left out.
#
#   MNEMRA_WEB_PAGE=AUTO  (the default) built when node, emcmake and web/node_modules are there
#   MNEMRA_WEB_PAGE=ON    built, and the configuration stops when a tool is missing
#   MNEMRA_WEB_PAGE=OFF   left out
set(MNEMRA_WEB_PAGE AUTO CACHE STRING "Build the web page's single file and install it beside the lessons (AUTO, ON, OFF)")
set_property(CACHE MNEMRA_WEB_PAGE PROPERTY STRINGS AUTO ON OFF)

find_program(MNEMRA_NODE node)
find_program(MNEMRA_EMCMAKE emcmake)
set(web_missing "")
if(NOT MNEMRA_NODE)
  list(APPEND web_missing "node (package nodejs)")
endif()
if(NOT MNEMRA_EMCMAKE)
  list(APPEND web_missing "emcmake (package emscripten)")
endif()
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/web/node_modules/esbuild/package.json)
  list(APPEND web_missing "web/node_modules (tools/ensure-web-tools.sh)")
endif()
list(JOIN web_missing ", " web_missing_text)

set(MNEMRA_WEB_PAGE_BUILT OFF)
if(MNEMRA_WEB_PAGE STREQUAL "ON" AND web_missing)
  message(FATAL_ERROR "MNEMRA_WEB_PAGE=ON, but the web page cannot be built without: ${web_missing_text}")
elseif(MNEMRA_WEB_PAGE STREQUAL "ON" OR (MNEMRA_WEB_PAGE STREQUAL "AUTO" AND NOT web_missing))
  set(MNEMRA_WEB_PAGE_BUILT ON)
elseif(MNEMRA_WEB_PAGE STREQUAL "AUTO")
  message(STATUS "The web page is left out of the installation (the lessons' links to it will not open): "
                 "missing ${web_missing_text}")
endif()

if(MNEMRA_WEB_PAGE_BUILT)
  # Where the installed lessons' links look for it, in the build folder's mirror of the
  # installation too (its lessons are a link to the source's pages).
  set(MNEMRA_WEB_PAGE_FILE ${CMAKE_BINARY_DIR}/share/doc/mnemra-razu/mnemra-razu.html)
  set(web_out ${CMAKE_BINARY_DIR}/web-page)
  # Everything the page is made from: the engine's sources and the page's own, its texts and
  # examples. The engines' tests are not.
  file(GLOB_RECURSE web_inputs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/model/*.cpp ${CMAKE_SOURCE_DIR}/model/*.h
       ${CMAKE_SOURCE_DIR}/text/*.cpp ${CMAKE_SOURCE_DIR}/text/*.h
       ${CMAKE_SOURCE_DIR}/experiments/*.cpp ${CMAKE_SOURCE_DIR}/experiments/*.h
       ${CMAKE_SOURCE_DIR}/training/*.cpp ${CMAKE_SOURCE_DIR}/training/*.h
       ${CMAKE_SOURCE_DIR}/problems/*.cpp ${CMAKE_SOURCE_DIR}/problems/*.h
       ${CMAKE_SOURCE_DIR}/explore/*.cpp ${CMAKE_SOURCE_DIR}/explore/*.h
       ${CMAKE_SOURCE_DIR}/web/engine/*
       ${CMAKE_SOURCE_DIR}/web/src/*
       ${CMAKE_SOURCE_DIR}/web/page/*)
  list(FILTER web_inputs EXCLUDE REGEX "/tests/")
  file(GLOB web_texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts ${CMAKE_SOURCE_DIR}/examples/*.net)
  add_custom_command(
    OUTPUT ${MNEMRA_WEB_PAGE_FILE}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/build-web-engine.sh
    COMMAND ${MNEMRA_NODE} ${CMAKE_SOURCE_DIR}/web/build.mjs --out ${web_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_out}/mnemra-razu.html ${MNEMRA_WEB_PAGE_FILE}
    DEPENDS ${web_inputs} ${web_texts} ${CMAKE_SOURCE_DIR}/web/build.mjs ${CMAKE_SOURCE_DIR}/web/tools/linguist.mjs
            ${CMAKE_SOURCE_DIR}/web/package-lock.json ${CMAKE_SOURCE_DIR}/tools/build-web-engine.sh
            ${CMAKE_SOURCE_DIR}/tools/configure-wasm.sh
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Building the web page's single file (its engine with Emscripten in build-wasm/)"
    VERBATIM USES_TERMINAL)
  add_custom_target(mnemra_web_page ALL DEPENDS ${MNEMRA_WEB_PAGE_FILE})
  install(FILES ${MNEMRA_WEB_PAGE_FILE} DESTINATION share/doc/mnemra-razu)
endif()
