# Makes the Windows installer, parvenix-<version>-win64-setup.exe, beside the zip: `cpack` runs this script
# as its External generator, on the same stripped tree it zips. It lists that tree's files for
# windows/installer.nsi, to install and to uninstall one by one, and compiles it with makensis (package
# nsis).
cmake_minimum_required(VERSION 3.25)

find_program(MAKENSIS makensis REQUIRED)

set(tree "${CPACK_TEMPORARY_DIRECTORY}")
set(work "${CPACK_TOPLEVEL_DIRECTORY}/installer")
set(setup "${work}/${CPACK_PACKAGE_FILE_NAME}-setup.exe")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

# Each folder's files from the tree, and on uninstalling each file, then the folders, deepest first.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/*")
list(SORT files)
set(install_lines)
set(uninstall_lines)
set(folders)
set(size 0)
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    if(NOT folder IN_LIST folders)
        list(APPEND folders "${folder}")
        string(REPLACE "/" "\\" windows_folder "${folder}")
        if(folder)
            string(PREPEND windows_folder "\\")
        endif()
        string(APPEND install_lines "SetOutPath \"$INSTDIR${windows_folder}\"\n")
    endif()
    string(APPEND install_lines "File \"${tree}/${file}\"\n")
    string(REPLACE "/" "\\" windows_file "${file}")
    string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
    file(SIZE "${tree}/${file}" bytes)
    math(EXPR size "${size} + ${bytes}")
endforeach()
list(REMOVE_ITEM folders "")
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE "${work}/files.nsh" "${install_lines}")
file(WRITE "${work}/uninstall-files.nsh" "${uninstall_lines}")
math(EXPR size "${size} / 1024")

# 1.07 is 1.7.0.0 in the setup program's version resource.
string(REPLACE "." ";" numbers "${CPACK_PACKAGE_VERSION}")
list(APPEND numbers 0 0 0)
list(SUBLIST numbers 0 4 numbers)
list(TRANSFORM numbers REPLACE "^0+([0-9])" "\\1")
list(JOIN numbers "." numbers)

execute_process(
    COMMAND ${MAKENSIS} -V2 -NOCD "-DVERSION=${CPACK_PACKAGE_VERSION}" "-DVERSION_NUMBERS=${numbers}"
            "-DICON=${CPACK_PARVENIX_WINDOWS_ICON}" "-DLICENSE=${tree}/LICENSE.txt"
            "-DWIZARD_BITMAP=${CPACK_PARVENIX_SOURCE_DIR}/windows/installer-wizard.bmp" "-DOUTPUT=${setup}"
            "-DESTIMATED_SIZE=${size}"
            "-DFILES=${work}/files.nsh" "-DUNINSTALL_FILES=${work}/uninstall-files.nsh"
            "${CPACK_PARVENIX_SOURCE_DIR}/windows/installer.nsi"
    COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES "${setup}")
