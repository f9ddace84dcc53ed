# What Explorer shows of a program built for Windows, and what Windows is told about it: every executable
# the build ships calls parvenix_windows_program() once, and gets the program's icon, a version resource
# and the application manifest (windows/program.manifest), and a test that reads them back from the built
# file. Elsewhere the call does nothing.
#
#   parvenix_windows_program(<target> DESCRIPTION <what Task Manager and Properties call it>)

set(PARVENIX_VENDOR "The Parvenix developers")
set(PARVENIX_COPYRIGHT "Copyright (c) 2026 The Parvenix developers")
set(PARVENIX_WINDOWS_ICON ${PROJECT_SOURCE_DIR}/desktop/icons/io.parvenix.Parvenix.ico)
if(WIN32)
    enable_language(RC)
    # Debian's own Python, which has python3-pefile.
    find_program(PARVENIX_PE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
endif()

function(parvenix_windows_program target)
    if(NOT WIN32)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
    if(NOT arg_DESCRIPTION)
        message(FATAL_ERROR "parvenix_windows_program(${target}) needs a DESCRIPTION")
    endif()
    set(description "${arg_DESCRIPTION}")
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
        set(output_name ${target})
    endif()
    set(target_file ${output_name}.exe)
    set(icon ${PARVENIX_WINDOWS_ICON})
    set(manifest ${PROJECT_SOURCE_DIR}/windows/program.manifest)
    # The version's parts as numbers: 1.07 is 1,7,0,0.
    set(version_numbers)
    foreach(part IN ITEMS MAJOR MINOR PATCH TWEAK)
        set(number "${PROJECT_VERSION_${part}}")
        if(number STREQUAL "")
            set(number 0)
        endif()
        math(EXPR number "${number}")
        list(APPEND version_numbers ${number})
    endforeach()
    list(JOIN version_numbers "," version_numbers)

    # MSVC's linker writes a manifest of its own and merges the ones given as sources into it; windres
    # compiles it in as resource 1 of type RT_MANIFEST (24).
    if(MSVC)
        set(manifest_resource "")
        target_sources(${target} PRIVATE ${manifest})
    else()
        set(manifest_resource "1 24 \"${manifest}\"")
    endif()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/windows/program.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
    target_sources(${target} PRIVATE ${rc})

    if(PARVENIX_PE_PYTHON)
        add_test(NAME windows_resources_${target}
            COMMAND ${PARVENIX_PE_PYTHON} ${PROJECT_SOURCE_DIR}/tests/desktop/WindowsProgramCheck.py
                $<TARGET_FILE:${target}> ${PROJECT_VERSION}
                $<IF:$<BOOL:$<TARGET_PROPERTY:${target},WIN32_EXECUTABLE>>,windows,console>)
    endif()
endfunction()
