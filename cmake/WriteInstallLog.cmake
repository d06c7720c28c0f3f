cmake_policy(VERSION 3.22)

# The last step of an installation: the log that the uninstaller hands to its removal tool,
# written beside the uninstaller (<prefix>/lib/mnemra-razu/ST6UNST.LOG).
#
# One entry a line, in the order to remove them, every path relative to the installation folder:
#   root ../..          the installation folder, seen from the log's own folder
#   file <path>         each file installed, the last installed first, the log itself last
#   folder <path>       each folder the install created, the deepest first
# Lines starting with # are comments.
#
# Given, from the first step and the install rules: MNEMRA_PRIVATE_DIR, MNEMRA_INSTALL_FOLDERS,
# MNEMRA_FOLDERS_BEFORE, MNEMRA_FOLDERS_CREATED_EARLIER, CMAKE_INSTALL_MANIFEST_FILES.

# The manifest names the files where they will be used, without a staging DESTDIR; the log itself
# is written where the files are now.
set(mnemra_prefix "${CMAKE_INSTALL_PREFIX}")
set(mnemra_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(mnemra_log_dir "${mnemra_root}/${MNEMRA_PRIVATE_DIR}")
set(mnemra_log "${mnemra_log_dir}/ST6UNST.LOG")
set(mnemra_log_in_manifest "${mnemra_prefix}/${MNEMRA_PRIVATE_DIR}/ST6UNST.LOG")

set(mnemra_files "")
set(mnemra_folders "${MNEMRA_PRIVATE_DIR}")
foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  if(path STREQUAL mnemra_log_in_manifest)
    continue()
  endif()
  file(RELATIVE_PATH relative "${mnemra_prefix}" "${path}")
  if(relative STREQUAL "" OR relative MATCHES "^\\.\\./|^\\.\\.$|\n" OR IS_ABSOLUTE "${relative}")
    message(WARNING "Not logged for the uninstaller, outside the installation folder: ${path}")
    continue()
  endif()
  list(PREPEND mnemra_files "${relative}")
  get_filename_component(folder "${relative}" DIRECTORY)
  while(NOT folder STREQUAL "")
    list(APPEND mnemra_folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES mnemra_files)
list(REMOVE_DUPLICATES mnemra_folders)

# Parents before children, so that a folder outside the known list inherits its parent's answer.
list(SORT mnemra_folders)
set(mnemra_created "")
foreach(folder IN LISTS mnemra_folders)
  get_filename_component(parent "${folder}" DIRECTORY)
  if(folder IN_LIST MNEMRA_FOLDERS_CREATED_EARLIER)
    list(APPEND mnemra_created "${folder}")
  elseif(folder IN_LIST MNEMRA_INSTALL_FOLDERS)
    if(NOT folder IN_LIST MNEMRA_FOLDERS_BEFORE)
      list(APPEND mnemra_created "${folder}")
    endif()
  elseif(NOT parent STREQUAL "" AND parent IN_LIST mnemra_created)
    list(APPEND mnemra_created "${folder}")
  endif()
endforeach()
# A staged install (DESTDIR) is copied onto another machine later, whose folders this one cannot
# see: there only the program's own folders count as created.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  list(FILTER mnemra_created INCLUDE REGEX "(^|/)mnemra-razu(/|$)")
endif()
# The deepest first: a child sorts after its parent, so the reverse order empties it first.
list(REVERSE mnemra_created)

message(STATUS "Installing: ${mnemra_log}")
file(MAKE_DIRECTORY "${mnemra_log_dir}")
file(RELATIVE_PATH mnemra_up "${mnemra_prefix}/${MNEMRA_PRIVATE_DIR}" "${mnemra_prefix}")
string(REGEX REPLACE "/+$" "" mnemra_up "${mnemra_up}")
if(mnemra_up STREQUAL "")
  set(mnemra_up ".")
endif()
set(mnemra_text "# Mnemra Razu installation log: what the installation put here, in the order to remove it.\n")
string(APPEND mnemra_text "root ${mnemra_up}\n")
foreach(file IN LISTS mnemra_files)
  string(APPEND mnemra_text "file ${file}\n")
endforeach()
string(APPEND mnemra_text "file ${MNEMRA_PRIVATE_DIR}/ST6UNST.LOG\n")
foreach(folder IN LISTS mnemra_created)
  string(APPEND mnemra_text "folder ${folder}\n")
endforeach()
file(WRITE "${mnemra_log}" "${mnemra_text}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${mnemra_log_in_manifest}")
