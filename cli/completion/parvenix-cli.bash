# bash completion for parvenix-cli                                        -*- shell-script -*-
# Made by `parvenix-cli completion bash`: commands, options, their values (also after --option=), folders,
# and JSON files for --from.

# Offers what compgen makes of the arguments for the word being completed, after $prefix.
_parvenix_cli_reply()
{
    mapfile -t COMPREPLY < <(compgen -P "$prefix" "$@" -- "$cur")
}

_parvenix_cli_folders()
{
    compopt -o filenames 2>/dev/null
    _parvenix_cli_reply -d
}

# A card's folder, a JSON file, or - for standard input.
_parvenix_cli_source()
{
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(
        compgen -P "$prefix" -d -- "$cur"
        compgen -P "$prefix" -f -X '!*.[Jj][Ss][Oo][Nn]' -- "$cur"
        compgen -P "$prefix" -W - -- "$cur"
    )
}

_parvenix_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev= option= prefix= command=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    ((COMP_CWORD > 1)) && command=${COMP_WORDS[1]}
    # --option=value: the shell makes the "=" a word of its own, unless COMP_WORDBREAKS lacks it.
    if [[ $cur == = && $prev == --* ]]; then
        option=$prev cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 2)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == --*=* ]]; then
        option=${cur%%=*} prefix=${cur%%=*}= cur=${cur#*=}
    elif [[ $prev == -* ]]; then
        option=$prev
    fi

    case $command in
    write)
        case $option in
        --model) _parvenix_cli_reply -W 'velmo sarnik'; return ;;
        --from) _parvenix_cli_source; return ;;
        --brightness) COMPREPLY=(); return ;;
        --fps) COMPREPLY=(); return ;;
        --port-d) _parvenix_cli_reply -W 'off'; return ;;
        --port-s) _parvenix_cli_reply -W 'off'; return ;;
        --driver) _parvenix_cli_reply -W 'WS2801 WS2811 WS2812 WS2812B WS2813 WS2815 WS2818 UCS1903 APA102 PL9823 SK6812 SK9822'; return ;;
        --speed) _parvenix_cli_reply -W 'high low'; return ;;
        --dmx-end) COMPREPLY=(); return ;;
        --radio) _parvenix_cli_reply -W 'none master slave'; return ;;
        --channel) _parvenix_cli_reply -W '1 2 3 4 5 6 7 8'; return ;;
        --br-change) _parvenix_cli_reply -W 'on off'; return ;;
        esac
        ;;
    esac

    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            _parvenix_cli_reply -W '--help --version'
        else
            _parvenix_cli_reply -W 'show check write help completion'
        fi
        return
    fi
    if [[ $cur == -* ]]; then
        case $command in
        show) _parvenix_cli_reply -W '--json --help' ;;
        check) _parvenix_cli_reply -W '--json --help' ;;
        write) _parvenix_cli_reply -W '--model --from --brightness --fps --port-d --port-s --driver --speed --dmx-end --radio --channel --br-change --dry-run --json --help' ;;
        help) _parvenix_cli_reply -W '--help' ;;
        completion) _parvenix_cli_reply -W '--help' ;;
        esac
        return
    fi
    case $command in
    show) _parvenix_cli_folders ;;
    check) _parvenix_cli_folders ;;
    write) _parvenix_cli_folders ;;
    help) _parvenix_cli_reply -W 'show check write help completion' ;;
    completion) _parvenix_cli_reply -W 'bash zsh fish powershell' ;;
    esac
} &&
    complete -F _parvenix_cli parvenix-cli
