#!/usr/bin/env bash
# How the Windows build's test runner starts Wine:
#   WineStartCheck.sh <run-under-wine> <a test program.exe> <a C compiler for this machine>
# - it starts Wine through `setarch -R`, without address randomisation, where the system allows it;
# - where setarch is refused, it still starts the program;
# - when Wine fails before the program runs, because the page Wine needs is already taken, the failure
#   says so on stderr in Wine's words instead of ending silently.
set -uo pipefail
runner=$1 program=$2 cc=${3-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# A setarch that notes its arguments, then refuses or runs the real one.
mkdir "$scratch/bin"
cat >"$scratch/bin/setarch" <<SCRIPT
#!/bin/sh
echo "\$*" >>"$scratch/setarch.log"
[ -n "\${REFUSE_SETARCH-}" ] && { echo "setarch: failed to set personality: Operation not permitted" >&2; exit 1; }
exec $(command -v setarch) "\$@"
SCRIPT
chmod +x "$scratch/bin/setarch"

PATH="$scratch/bin:$PATH" "$runner" "$program" --gtest_list_tests >"$scratch/out" 2>"$scratch/err"
status=$?
((status == 0)) || fail "the program did not run through setarch (status $status): $(cat "$scratch/err")"
grep -q -- '-R .*wine' "$scratch/setarch.log" 2>/dev/null || fail "Wine was not started through setarch -R"
grep -q '^err:' "$scratch/err" && fail "an ordinary start printed Wine errors: $(cat "$scratch/err")"

rm -f "$scratch/setarch.log"
REFUSE_SETARCH=1 PATH="$scratch/bin:$PATH" "$runner" "$program" --gtest_list_tests >"$scratch/out" 2>"$scratch/err"
status=$?
((status == 0)) || fail "with setarch refused the program did not run (status $status): $(cat "$scratch/err")"
[[ -s $scratch/out ]] || fail "with setarch refused the program printed nothing"

if [[ -z $cc ]]; then
    echo "No C compiler for this machine: the failing start was not checked."
else
    # Takes the page at 0x7ffe0000 in every process it is loaded into, as the loader's own mappings
    # sometimes do when addresses are randomised.
    "$cc" -shared -fPIC -x c -o "$scratch/taken.so" - <<'C' || fail "the page-taking library did not build"
#include <sys/mman.h>
__attribute__((constructor)) static void take_the_page(void)
{
    mmap((void *)0x7ffe0000, 0x10000, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
}
C
    LD_PRELOAD=$scratch/taken.so "$runner" "$program" --gtest_list_tests >"$scratch/out" 2>"$scratch/err"
    status=$?
    ((status != 0)) || fail "with the page taken the program still ran"
    grep -q 'shared user data' "$scratch/err" ||
        fail "a start Wine could not complete said nothing of why: $(cat "$scratch/err")"
fi
((failures == 0)) && echo "Wine starts as expected."
((failures == 0))
