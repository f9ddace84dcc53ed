# What parvenix.exe needs beside it to run on a Windows machine with nothing else installed, for a build
# made on Linux, where Qt's own deployment tool does not run: Qt's DLLs, the platform and style plugins in
# their folders, libjpeg-turbo's DLL and the compiler's runtime DLLs. `cpack` zips the lot, with what
# their licences ask for (licenses/).
# Sets parvenix_windows_dll_folders, the folders those DLLs come from.

set(qt_dlls Qt6::Core Qt6::Gui Qt6::Widgets)
get_target_property(qt_core_dll Qt6::Core LOCATION)
get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)

# The compiler's runtime, which Qt's DLLs link as well, is kept beside them.
set(runtime_dlls)
foreach(name IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    find_file(runtime_dll_${name} ${name} PATHS "${qt_bin}" NO_DEFAULT_PATH NO_CACHE)
    if(NOT runtime_dll_${name})
        message(FATAL_ERROR "${name} is not beside Qt's DLLs in ${qt_bin}")
    endif()
    list(APPEND runtime_dlls "${runtime_dll_${name}}")
endforeach()

find_file(turbojpeg_dll libturbojpeg.dll PATHS "${TurboJpeg_PREFIX}/bin" NO_DEFAULT_PATH NO_CACHE)
if(NOT turbojpeg_dll)
    message(FATAL_ERROR "libturbojpeg.dll is not in ${TurboJpeg_PREFIX}/bin")
endif()
get_filename_component(turbojpeg_bin "${turbojpeg_dll}" DIRECTORY)
set(parvenix_windows_dll_folders "${qt_bin}" "${turbojpeg_bin}")

install(FILES ${runtime_dlls} "${turbojpeg_dll}" DESTINATION .)
foreach(target IN LISTS qt_dlls)
    install(IMPORTED_RUNTIME_ARTIFACTS ${target} RUNTIME DESTINATION .)
endforeach()
# Qt looks for its plugins in folders beside the program.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
# The DLLs come with symbol tables that Windows never loads. Where the install step strips the program, as
# `cpack` has it do, they are stripped too.
install(CODE "set(parvenix_strip \"${CMAKE_STRIP}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND "${parvenix_strip}" "${dll}" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])
