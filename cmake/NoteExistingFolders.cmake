cmake_policy(VERSION 3.22)

# The first step of an installation, before any file is copied: which of the folders that the
# install may create are there already. WriteInstallLog.cmake logs only the others, so that the
# uninstaller never takes away a folder that was on the machine before.
#
# Given MNEMRA_INSTALL_FOLDERS and MNEMRA_PRIVATE_DIR; sets MNEMRA_FOLDERS_BEFORE and
# MNEMRA_FOLDERS_CREATED_EARLIER for the last step, which runs in the same install process.

set(mnemra_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(MNEMRA_FOLDERS_BEFORE "")
foreach(folder IN LISTS MNEMRA_INSTALL_FOLDERS)
  if(IS_DIRECTORY "${mnemra_root}/${folder}")
    list(APPEND MNEMRA_FOLDERS_BEFORE "${folder}")
  endif()
endforeach()

# Installing again over an earlier installation: the folders that one created still belong to
# the program, though they exist now.
set(MNEMRA_FOLDERS_CREATED_EARLIER "")
set(mnemra_earlier_log "${mnemra_root}/${MNEMRA_PRIVATE_DIR}/ST6UNST.LOG")
if(EXISTS "${mnemra_earlier_log}")
  file(STRINGS "${mnemra_earlier_log}" mnemra_lines REGEX "^folder ")
  foreach(line IN LISTS mnemra_lines)
    string(SUBSTRING "${line}" 7 -1 folder)
    list(APPEND MNEMRA_FOLDERS_CREATED_EARLIER "${folder}")
  endforeach()
endif()
