# A Windows build made on Linux runs its programs under Wine: ctest runs every test through
# <build>/run-under-wine, which gives the program the build's own Wine prefix, the folders of the DLLs it
# links as its PATH, and the QT_* variables the tests set (Wine hides those from Windows programs).
# Included before any target is made, so that each test, and GoogleTest's listing of them, goes through it.

find_program(PARVENIX_WINE NAMES wine wine64)
if(NOT PARVENIX_WINE)
    set(PARVENIX_WINE wine) # found on the PATH when the tests run
endif()
set(PARVENIX_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "The Wine prefix the tests run in")
set(PARVENIX_WINE_FONT_DIR /usr/share/fonts/truetype/liberation
    CACHE PATH "The fonts the offscreen platform draws with under Wine (package fonts-liberation)")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/run-under-wine")

# Writes the runner once the DLLs' folders are known (arguments: Linux folders).
function(parvenix_write_wine_runner)
    set(windows_folders)
    foreach(folder IN LISTS ARGN)
        list(APPEND windows_folders "Z:${folder}")
    endforeach()
    list(JOIN windows_folders ";" PARVENIX_WINE_PATH)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run-under-wine.in" "${CMAKE_BINARY_DIR}/run-under-wine"
        @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
        WORLD_EXECUTE)
endfunction()
