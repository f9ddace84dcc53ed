# What differs per system sits in a file per system, beside the portable sources: NAMEWindows.cpp in a
# build for Windows, NAMEPosix.cpp in every other, each with the one header NAME.h they share.
#
#   parvenix_platform_sources(<target> <NAME>...)

function(parvenix_platform_sources target)
    if(WIN32)
        set(system Windows)
    else()
        set(system Posix)
    endif()
    foreach(name IN LISTS ARGN)
        target_sources(${target} PRIVATE ${name}${system}.cpp)
    endforeach()
endfunction()
