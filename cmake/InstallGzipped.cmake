# Installs a text file compressed as Debian wants man pages and changelogs: gzip at its best compression,
# without the file's name or time, so that the same text always gives the same bytes.
#
#   parvenix_install_gzipped(<file> DESTINATION <folder> [RENAME <name without .gz>])

find_program(PARVENIX_GZIP gzip REQUIRED)

function(parvenix_install_gzipped file)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION;RENAME" "")
    get_filename_component(source "${file}" ABSOLUTE)
    get_filename_component(name "${source}" NAME)
    if(arg_RENAME)
        set(name "${arg_RENAME}")
    endif()
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}")
    set(compressed "${copy}.gz")
    add_custom_command(OUTPUT "${compressed}"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
        COMMAND ${PARVENIX_GZIP} -9 -n -f "${copy}"
        DEPENDS "${source}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "gzipped_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${compressed}")
    install(FILES "${compressed}" DESTINATION "${arg_DESTINATION}")
endfunction()
