# Run by `cpack` after it made the Windows zip (CPACK_POST_BUILD_SCRIPTS): the zip is written anew with
# its members in a fixed order with fixed dates and modes (cmake/repack_zip.py), as cpack leaves them in
# the order the file system lists them.
cmake_minimum_required(VERSION 3.25)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND ${CPACK_PARVENIX_PYTHON} ${CPACK_PARVENIX_SOURCE_DIR}/cmake/repack_zip.py
                                "${package}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
