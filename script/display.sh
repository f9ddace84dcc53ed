# Sourced by the scripts that drive the program's windows on a virtual display of their own: starts Xvfb
# on a free display, finds windows by their exact title, clicks into them and photographs them.
# Needs xvfb, xdotool and imagemagick.

# Starts Xvfb on a display number it picks itself (it writes the number to the descriptor once it listens),
# with a screen of $1 (1280x900 by default), exports DISPLAY, and stops it when the script exits. Fails where
# Xvfb does not start.
start_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1280x900}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    display_server=$!
    trap 'stop_display' EXIT
    for _ in $(seq 100); do
        [[ -s $number_file ]] && break
        sleep 0.1
    done
    if [[ ! -s $number_file ]]; then
        rm -f "$number_file"
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$(head -n1 "$number_file")
    rm -f "$number_file"
}
stop_display() {
    [[ -n ${on_exit:-} ]] && eval "$on_exit"
    kill "$display_server" 2>/dev/null || true
}

# Waits up to $2 seconds (10 by default) for a shown window with this exact title and prints its id.
window() {
    local id
    for _ in $(seq $((${2:-10} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [[ -n $id ]] && {
            echo "$id"
            return
        }
        sleep 0.1
    done
    echo "no window \"$1\"" >&2
    return 1
}
# Waits up to 10 seconds for a window to be hidden.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "window $1 is still shown" >&2
    return 1
}
# Clicks at a point of a window's client area.
click() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}
# Photographs a window once it has settled.
shoot() {
    sleep 0.5
    import -window "$1" "$2"
    echo "$2"
}
