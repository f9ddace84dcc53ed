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

# Qt's own translations of its dialogs, buttons and menus for the program's languages, in translations/
# beside the program (ui/PlatformWindows.cpp), from the build machine's copy of the same Qt version (Debian's
# qt6-translations-l10n). Only the contexts of what the program shows of Qt are kept, which makes each
# about a seventh of the whole: the folder dialog and its file list, the message boxes and their buttons,
# the text fields' and scroll bars' context menus, the names of the keys the context menus' shortcuts show
# (Ctrl+O, Ctrl+Shift+Z, ...; of Qt's 250 key names) and the actions a screen reader announces.
include(${PROJECT_SOURCE_DIR}/translations/Languages.cmake)
set(qt_translation_contexts
    QFileDialog QFileSystemModel QAbstractFileIconProvider QComboBox QScrollBar
    QMessageBox QPlatformTheme QDialogButtonBox QWidgetTextControl
    QLineEdit QUnicodeControlCharacterMenu QAccessibleActionInterface
    "QShortcut=Ctrl,Shift,Alt,Meta,Del,Delete,Backspace,Ins,Insert,Return,Enter,Esc,Tab,Space")
find_path(QT_HOST_TRANSLATIONS qtbase_de.qm PATHS ${QT_HOST_PATH}/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT QT_HOST_TRANSLATIONS)
    message(FATAL_ERROR "Qt's translations are not in ${QT_HOST_PATH}/share/qt6/translations "
        "(package qt6-translations-l10n)")
endif()
find_program(PARVENIX_TRIM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(qt_translations)
foreach(language IN LISTS parvenix_languages)
    set(trimmed ${CMAKE_BINARY_DIR}/qt-translations/qtbase_${language}.qm)
    add_custom_command(OUTPUT ${trimmed}
        COMMAND ${PARVENIX_TRIM_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/trim_qt_translation.py
            $<TARGET_FILE:Qt6::lconvert> ${QT_HOST_TRANSLATIONS}/qtbase_${language}.qm ${trimmed}
            ${qt_translation_contexts}
        DEPENDS ${QT_HOST_TRANSLATIONS}/qtbase_${language}.qm ${PROJECT_SOURCE_DIR}/cmake/trim_qt_translation.py
        VERBATIM)
    list(APPEND qt_translations ${trimmed})
endforeach()
add_custom_target(qt_translations ALL DEPENDS ${qt_translations})
install(FILES ${qt_translations} DESTINATION translations)
