# What `cmake --install` puts on a machine and what the Debian package holds.
#
#   <prefix>/bin/mnemra-razu                              the program
#   <prefix>/share/applications/<id>.desktop              the menu entry
#   <prefix>/share/icons/hicolor/.../<id>.{svg,png}       its icon
#   <prefix>/share/metainfo/<id>.metainfo.xml             what software centres show
#   <prefix>/share/mnemra-razu/examples/                  the example problems and their README
#   <prefix>/share/mnemra-razu/translations/              the texts in German and French (.qm)
#   <prefix>/share/man/man1/mnemra-razu.1.gz              the manual page
#   <prefix>/share/doc/mnemra-razu/{copyright,changelog.gz} the licence and the changes, as
#                                                         Debian keeps them
#   <prefix>/share/doc/mnemra-razu/lessons/               the lesson book and its pictures
#   <prefix>/share/doc/mnemra-razu/notebooks/             the lessons' notebooks (python/)
#   <prefix>/lib/python3/dist-packages/mnemra_razu/       the Python module, where Debian's python3
#                                                         finds it (python/CMakeLists.txt)
#   <prefix>/share/doc/mnemra-razu/mnemra-razu.html       the web page its links open (WebPage.cmake)
#   <prefix>/lib/mnemra-razu/uninstall                    the uninstaller, off the PATH,
#   <prefix>/lib/mnemra-razu/ST6UNST.EXE                  the tool it starts, and
#   <prefix>/lib/mnemra-razu/ST6UNST.LOG                  the log of this installation
#
# The program finds its examples as ../share/mnemra-razu/examples from its own folder and the
# uninstaller finds its tool and log beside itself, so an installation can live under any prefix.
# Included from the top level before the subdirectories, so that its first step runs before any
# file is installed and its last (deferred) step after every other.

set(MNEMRA_APP_ID org.mnemra.MnemraRazu)
set(MNEMRA_PRIVATE_DIR lib/mnemra-razu)
set(MNEMRA_EXAMPLES_DIR share/mnemra-razu/examples)
set(MNEMRA_LESSONS_DIR share/doc/mnemra-razu/lessons)
set(MNEMRA_TRANSLATIONS_DIR share/mnemra-razu/translations)
set(MNEMRA_NOTEBOOKS_DIR share/doc/mnemra-razu/notebooks)
set(MNEMRA_PYTHON_INSTALL_DIR lib/python3/dist-packages/mnemra_razu)
set(MNEMRA_ICON_SIZES 16 32 48 64 128 256)
set(MNEMRA_DATA_DIR ${CMAKE_SOURCE_DIR}/data)

# Everything belongs to the program unless it says otherwise; only the uninstaller's part
# (component Uninstaller) stays out of the Debian package, whose package manager removes it.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME Program)

# Folders the install may create. Before anything is installed, the first step notes which of
# them already exist, so that the log names only the folders this install created; a folder
# that is not listed here counts as created only when its parent was.
set(MNEMRA_INSTALL_FOLDERS
    bin lib ${MNEMRA_PRIVATE_DIR} share share/applications share/metainfo share/mnemra-razu
    ${MNEMRA_EXAMPLES_DIR} ${MNEMRA_TRANSLATIONS_DIR} share/icons share/icons/hicolor share/icons/hicolor/scalable
    share/icons/hicolor/scalable/apps share/man share/man/man1 share/doc share/doc/mnemra-razu
    ${MNEMRA_LESSONS_DIR} ${MNEMRA_LESSONS_DIR}/pictures ${MNEMRA_NOTEBOOKS_DIR} lib/python3 lib/python3/dist-packages
    ${MNEMRA_PYTHON_INSTALL_DIR})
foreach(size ${MNEMRA_ICON_SIZES})
  list(APPEND MNEMRA_INSTALL_FOLDERS share/icons/hicolor/${size}x${size}
       share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(CODE "set(MNEMRA_INSTALL_FOLDERS \"${MNEMRA_INSTALL_FOLDERS}\")
set(MNEMRA_PRIVATE_DIR \"${MNEMRA_PRIVATE_DIR}\")
include(\"${CMAKE_CURRENT_LIST_DIR}/NoteExistingFolders.cmake\")"
        COMPONENT Uninstaller)

install(FILES ${MNEMRA_DATA_DIR}/${MNEMRA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${MNEMRA_DATA_DIR}/${MNEMRA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${MNEMRA_DATA_DIR}/icons/${MNEMRA_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size ${MNEMRA_ICON_SIZES})
  install(FILES ${MNEMRA_DATA_DIR}/icons/${MNEMRA_APP_ID}-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${MNEMRA_APP_ID}.png)
endforeach()
file(GLOB MNEMRA_EXAMPLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.net)
install(FILES ${MNEMRA_EXAMPLE_FILES} ${CMAKE_SOURCE_DIR}/examples/README.md
        DESTINATION ${MNEMRA_EXAMPLES_DIR})
# The lesson pages and the pictures they show; the CSVs behind the pictures are for the tests.
file(GLOB MNEMRA_LESSON_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/lessons/*.md)
file(GLOB MNEMRA_LESSON_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/lessons/pictures/*.png)
install(FILES ${MNEMRA_LESSON_PAGES} DESTINATION ${MNEMRA_LESSONS_DIR})
install(FILES ${MNEMRA_LESSON_PICTURES} DESTINATION ${MNEMRA_LESSONS_DIR}/pictures)
# The build folder mirrors the installed layout, so the start screen of a program run from it (as
# ./run.sh does) opens the source's pages.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/doc/mnemra-razu)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/docs/lessons ${CMAKE_BINARY_DIR}/${MNEMRA_LESSONS_DIR} SYMBOLIC)
# The web page the lessons link to, in the folder above them.
include(${CMAKE_CURRENT_LIST_DIR}/WebPage.cmake)

# The manual page and the changelog are installed compressed, as man and Debian expect them; -n
# keeps the build's time out of the files, so that the same sources give the same package.
set(MNEMRA_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
set(MNEMRA_COMPRESSED_DOCS)
foreach(doc mnemra-razu.1 changelog)
  add_custom_command(OUTPUT ${MNEMRA_DOC_BUILD_DIR}/${doc}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${MNEMRA_DATA_DIR}/${doc} ${MNEMRA_DOC_BUILD_DIR}/${doc}
                     COMMAND gzip -9nf ${MNEMRA_DOC_BUILD_DIR}/${doc}
                     DEPENDS ${MNEMRA_DATA_DIR}/${doc}
                     COMMENT "Compressing ${doc}"
                     VERBATIM)
  list(APPEND MNEMRA_COMPRESSED_DOCS ${MNEMRA_DOC_BUILD_DIR}/${doc}.gz)
endforeach()
add_custom_target(mnemra_docs ALL DEPENDS ${MNEMRA_COMPRESSED_DOCS})
install(FILES ${MNEMRA_DOC_BUILD_DIR}/mnemra-razu.1.gz DESTINATION share/man/man1)
install(FILES ${MNEMRA_DOC_BUILD_DIR}/changelog.gz DESTINATION share/doc/mnemra-razu)

# The licence in Debian's machine-readable form, its text taken from LICENSE (less its title
# and copyright line, which the header says), so that the two cannot differ.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE MNEMRA_LICENSE_LINES)
list(SUBLIST MNEMRA_LICENSE_LINES 4 -1 MNEMRA_LICENSE_LINES)
set(MNEMRA_LICENSE_TEXT "")
foreach(line IN LISTS MNEMRA_LICENSE_LINES)
  if(line STREQUAL "")
    string(APPEND MNEMRA_LICENSE_TEXT " .\n")
  else()
    string(APPEND MNEMRA_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE MNEMRA_COPYRIGHT_LINE REGEX "^Copyright ")
string(REGEX REPLACE "^Copyright \\(c\\) " "" MNEMRA_COPYRIGHT_LINE "${MNEMRA_COPYRIGHT_LINE}")
file(WRITE ${MNEMRA_DOC_BUILD_DIR}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Mnemra Razu
Upstream-Contact: Mnemra Razu developers <maintainers@mnemra.org>
Source: https://mnemra.org/razu/

Files: *
Copyright: ${MNEMRA_COPYRIGHT_LINE}
License: Expat
Comment: The MIT licence, as in the file LICENSE of the sources.

License: Expat
${MNEMRA_LICENSE_TEXT}")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
install(FILES ${MNEMRA_DOC_BUILD_DIR}/copyright DESTINATION share/doc/mnemra-razu)

# The last step: the log of every file and folder installed, beside the uninstaller.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL
               install SCRIPT ${CMAKE_SOURCE_DIR}/cmake/WriteInstallLog.cmake COMPONENT Uninstaller)

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME mnemra-razu)
set(CPACK_PACKAGE_VENDOR "Mnemra Razu developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch a distributed associative memory learn")
set(CPACK_PACKAGE_DESCRIPTION
    "Mnemra Razu is an instructional program for the classroom. A student picks a
training file of input patterns and the output each should recall, trains a
one-layer memory of linear units with the Hebb rule or the Delta rule, and
watches the total squared error fall epoch by epoch. Afterwards the student
probes single patterns, sees every connection weight at once as a Hinton
diagram, charts the error against training sweeps on a linear or a
logarithmic scale, saves a plain-text report, the error history as CSV and
the chart as PNG or SVG, and prints the probe, the chart and the weights.

For the teacher, a batch mode trains whole folders of problems without any
window and writes the same reports, histories and charts as answer keys. It
also measures how recall degrades when the cues or the connections are
damaged, from seeded random draws that give the same numbers everywhere.

Example problems are installed in /usr/share/mnemra-razu/examples, a lesson
book for the teacher in /usr/share/doc/mnemra-razu/lessons.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Mnemra Razu developers <maintainers@mnemra.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://mnemra.org/razu/)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries' packages come from dpkg-shlibdeps. The screens are drawn with the Liberation
# fonts, and Qt's platform plugins are only a recommendation of its GUI library, yet without
# them the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# Qt's own texts (the standard buttons of message boxes, the file dialog) in the student's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The Python module is for Debian's python3 with numpy, its notebooks for matplotlib and Jupyter;
# the program runs without any of them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CPACK_DEBIAN_PACKAGE_RECOMMENDS}, python3, python3-numpy")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-matplotlib, python3-tqdm, jupyter-notebook")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Only the program's part: build folder, project, component, folder inside the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Program;/")
include(CPack)
