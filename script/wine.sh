# Sourced by the scripts that run the Windows program under Wine: unpacks the zip that `cpack` makes into
# a folder and starts the program from there, in a Wine prefix of its own that has nothing else installed.

# A prefix with no offer to install Mono or Gecko, English messages and UTF-8 file names.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8

# Unpacks the zip $1 into the folder $2, makes a fresh prefix in it and starts the program on $DISPLAY;
# sets wine_program_folder.
start_wine_program() {
    unzip -q "$1" -d "$2"
    local folders=("$2"/*/)
    wine_program_folder=${folders[0]%/}
    export WINEPREFIX=$2/prefix
    unset WINEPATH
    wine wineboot --init >"$2/wineboot.log" 2>&1
    wine "$wine_program_folder/parvenix.exe" >"$2/program.log" 2>&1 &
    disown
}
stop_wine_program() {
    wineserver -k 2>/dev/null || true
}
