# Every program is built the way Debian hardens its own (dpkg-buildflags with hardening=+all, and the
# stack clash and control-flow protection that later Debian releases add to it): position-independent,
# a strong stack protector, fortified C library calls, format strings checked, read-only relocations and
# immediate binding. Programs built for Windows keep ASLR (high entropy) and DEP, and get the stack
# protector and fortified calls that mingw-w64 offers. The fuzzing build has its own instrumentation.
#
# Every path the compiler writes into an object is made relative to the source or the build folder, so
# that two builds of one commit in different folders give the same bytes.

if(PARVENIX_FUZZ OR MSVC)
    return()
endif()

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
# glibc and mingw-w64 fortify only optimised code, and warn without optimisation.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)

if(WIN32)
    # The stack protector's and the fortified calls' runtime goes into each program, not into one more
    # DLL beside it: GCC's own -lssp at the end of the link then finds nothing left to resolve.
    string(APPEND CMAKE_C_STANDARD_LIBRARIES " -l:libssp.a")
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -l:libssp.a")
    # Said explicitly, and no link time in the header.
    add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat
        LINKER:--no-insert-timestamp)
elseif(NOT APPLE)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    add_compile_options(-fstack-clash-protection -fcf-protection)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
