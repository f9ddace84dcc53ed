# Checks the programs' hardening with hardening-check, and what it cannot see in them with a probe built
# with the same flags:
# - fortified calls: hardening-check finds them only where a program makes a call whose buffer size the
#   compiler knows, which the programs may not; the probe makes one (not in a build without optimisation,
#   FORTIFIED=0, where nothing is fortified);
# - control-flow protection: a program is marked only when every object linked into it is, the C library's
#   start files included; where this system's are not, no program can be, and the mark is looked for in
#   the probe's own object instead.
#
# cmake -D HARDENING_CHECK=... -D READELF=... -D PROGRAMS=a;b -D PROBE=... -D PROBE_OBJECT=...
#       -D FORTIFIED=0|1 -P HardeningCheck.cmake
cmake_minimum_required(VERSION 3.25)

set(cet_mark "x86 feature: IBT, SHSTK")
function(has_cet_mark file result)
    execute_process(COMMAND ${READELF} -n "${file}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    string(FIND "${notes}" "${cet_mark}" at)
    if(at EQUAL -1)
        set(${result} FALSE PARENT_SCOPE)
    else()
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()

set(options)
has_cet_mark("${PROBE}" marked)
if(NOT marked)
    has_cet_mark("${PROBE_OBJECT}" object_marked)
    if(NOT object_marked)
        message(FATAL_ERROR "built without control-flow protection: ${PROBE_OBJECT} lacks '${cet_mark}'")
    endif()
    message(STATUS "This system's C library start files carry no control-flow protection mark, so no program "
                   "linked here is marked; the objects are built with it.")
    list(APPEND options --nocfprotection)
endif()

set(failed FALSE)
macro(check)
    execute_process(COMMAND ${HARDENING_CHECK} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    message(STATUS "hardening-check ${ARGN}\n${output}")
    if(NOT result EQUAL 0)
        set(failed TRUE)
    endif()
endmacro()
check(${options} --nofortify ${PROGRAMS})
if(FORTIFIED)
    check(${options} "${PROBE}")
endif()
if(failed)
    message(FATAL_ERROR "not hardened as Debian hardens its programs (above)")
endif()
