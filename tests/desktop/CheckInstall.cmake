# Installs the build as its package does, with the prefix /usr under a scratch root, and checks what a
# desktop reads there: one desktop entry whose name is the application's id, the metainfo, the icons of
# that id at their sizes, Debian's copyright file, and the validators' verdict on each.
#
# cmake -D BUILD_DIR=... -D CONFIG=... -D ROOT=... -D SOURCE_DIR=... -D VERSION=...
#       -D DESKTOP_FILE_VALIDATE=... -D APPSTREAMCLI=... -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

foreach(tool IN ITEMS DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT EXISTS "${${tool}}")
        message(FATAL_ERROR "${tool} was not found (packages desktop-file-utils, appstream): run script/setup")
    endif()
endforeach()

set(failures 0)
macro(fail text)
    message(SEND_ERROR "${text}")
    math(EXPR failures "${failures} + 1")
endmacro()
macro(expect_file path)
    if(NOT EXISTS "${root}/${path}")
        fail("not installed: ${path}")
    endif()
endmacro()

file(REMOVE_RECURSE "${ROOT}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
            --config ${CONFIG}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(root "${ROOT}/usr")

# The desktop entry names the id that everything else goes by.
file(GLOB entries "${root}/share/applications/*.desktop")
list(LENGTH entries count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one desktop entry, found ${count}: ${entries}")
endif()
get_filename_component(id "${entries}" NAME_WLE)
message(STATUS "application id: ${id}")
file(STRINGS "${entries}" exec REGEX "^Exec=")
file(STRINGS "${entries}" icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
if(NOT IS_ABSOLUTE "${program}")
    set(program "bin/${program}")
endif()
expect_file("${program}")
# The command line program beside it, each program's man page, and the command line's completion for bash, zsh
# and fish where those shells look for it.
foreach(path IN ITEMS bin/parvenix-cli share/man/man1/parvenix.1.gz share/man/man1/parvenix-cli.1.gz
                      share/bash-completion/completions/parvenix-cli share/zsh/vendor-completions/_parvenix-cli
                      share/fish/vendor_completions.d/parvenix-cli.fish)
    expect_file("${path}")
endforeach()
if(NOT icon STREQUAL "Icon=${id}")
    fail("the desktop entry's icon is '${icon}', not the id ${id}")
endif()

set(metainfo "${root}/share/metainfo/${id}.metainfo.xml")
expect_file("share/metainfo/${id}.metainfo.xml")
expect_file("share/icons/hicolor/scalable/apps/${id}.svg")

# Each PNG has the size its folder says; the sizes a desktop asks for most are there.
file(GLOB pngs RELATIVE "${root}/share/icons/hicolor" "${root}/share/icons/hicolor/*/apps/*.png")
set(sizes)
foreach(png IN LISTS pngs)
    if(NOT png MATCHES "^([0-9]+)x([0-9]+)/apps/(.*)\\.png$")
        fail("icon in no NxN folder: ${png}")
        continue()
    endif()
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
    if(NOT CMAKE_MATCH_3 STREQUAL id)
        fail("icon not named for the id ${id}: ${png}")
    endif()
    # The PNG header: width and height as 4-byte big-endian numbers from byte 16.
    file(READ "${root}/share/icons/hicolor/${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 png_width)
    string(SUBSTRING "${header}" 8 8 png_height)
    math(EXPR png_width "0x${png_width}")
    math(EXPR png_height "0x${png_height}")
    if(NOT png_width EQUAL width OR NOT png_height EQUAL height)
        fail("${png} is ${png_width}x${png_height}")
    endif()
    list(APPEND sizes ${width})
endforeach()
foreach(size IN ITEMS 48 128 256)
    if(NOT size IN_LIST sizes)
        fail("no ${size}x${size} icon")
    endif()
endforeach()

if(EXISTS "${metainfo}")
    file(READ "${metainfo}" text)
    foreach(wanted IN ITEMS "<id>${id}</id>" "<project_license>MIT</project_license>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
                            "<release version=\"${VERSION}\"")
        string(FIND "${text}" "${wanted}" at)
        if(at EQUAL -1)
            fail("the metainfo lacks ${wanted}")
        endif()
    endforeach()
    # An address shown in a software centre is one that answers: none on a domain kept for examples.
    if(text MATCHES "https?://[^/<\"]*example\\.(org|com|net)")
        fail("the metainfo shows an address where nothing answers: ${CMAKE_MATCH_0}")
    endif()
endif()

# Debian's machine-readable copyright file, naming the licence and carrying its text.
set(copyright "${root}/share/doc/parvenix/copyright")
expect_file("share/doc/parvenix/copyright")
if(EXISTS "${copyright}")
    file(READ "${copyright}" text)
    foreach(wanted IN ITEMS
            "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
            "\nFiles: \\*\nCopyright: 2026 The Parvenix developers\nLicense: MIT\n"
            "\nLicense: MIT\n Permission is hereby granted"
            "\n \\.\n THE SOFTWARE IS PROVIDED \"AS IS\"")
        if(NOT text MATCHES "${wanted}")
            fail("the copyright file lacks ${wanted}")
        endif()
    endforeach()
endif()

# The validators: what they print is shown; any error fails.
foreach(check IN ITEMS
        "${DESKTOP_FILE_VALIDATE};${entries}"
        "${APPSTREAMCLI};validate;--no-net;${metainfo}"
        "${APPSTREAMCLI};validate-tree;--no-net;${ROOT}")
    execute_process(COMMAND ${check} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    list(JOIN check " " command)
    message(STATUS "${command}\n${output}")
    if(result)
        fail("failed (${result}): ${command}")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures} installation check(s) failed")
endif()
