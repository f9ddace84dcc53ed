# Sourced by the scripts that run the Windows program under Wine: unpacks the zip that `cpack` makes into
# a folder and starts the program from there, in a Wine prefix of its own that has nothing else installed.

# A prefix with no offer to install Mono or Gecko, English messages and UTF-8 file names; shortcuts made in
# it stay in it, instead of becoming entries in this machine's own menus.
# Wine's own errors while it maps a new process stay visible, so a start that fails says why.
export WINEDEBUG=-all,err+virtual,err+module WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8

# Debian's Wine starts without a preloader to reserve its fixed addresses: with address space randomisation,
# once in some thousand starts the loader's own mappings land on the page Wine needs at 0x7ffe0000 and the
# process ends with status 1 before the program runs. Without randomisation the layout is always the same.
wine() {
    if setarch -R true 2>/dev/null; then
        setarch -R wine "$@"
    else
        command wine "$@"
    fi
}

# Unpacks the zip $1 into the folder $2, makes a fresh prefix in it and starts the program on $DISPLAY;
# sets wine_program_folder.
start_wine_program() {
    unzip -q "$1" -d "$2"
    local folders=("$2"/*/)
    wine_program_folder=${folders[0]%/}
    new_wine_prefix "$2/prefix"
    wine "$wine_program_folder/parvenix.exe" >"$2/program.log" 2>&1 &
    disown
}
stop_wine_program() {
    wineserver -k 2>/dev/null || true
}

# Makes a fresh prefix in the folder $1, with nothing installed, for the programs started after it.
new_wine_prefix() {
    export WINEPREFIX=$1
    unset WINEPATH
    wine wineboot --init >"$1.log" 2>&1
}
# The installed programs' entries named Parvenix, one "key|version" a line.
installed_parvenix_entries() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY_/ { key = $0; next }
             $1 == "DisplayName" { sub(/^ *DisplayName +REG_SZ +/, ""); name[key] = $0 }
             $1 == "DisplayVersion" { version[key] = $3 }
             END { for (k in name) if (name[k] == "Parvenix") print k "|" version[k] }'
}
