# fish completion for parvenix-cli, made by `parvenix-cli completion fish`: commands, options, their
# values, folders, and JSON files for --from.

# Whether the command line names one of the commands given, or with none given, no command yet.
function __parvenix_cli_command
    set -l tokens (commandline -opc)
    if test (count $argv) -eq 0
        test (count $tokens) -eq 1
    else
        test (count $tokens) -ge 2; and contains -- $tokens[2] $argv
    end
end

# A card's folder, a JSON file, or - for standard input.
function __parvenix_cli_source
    set -l token (commandline -ct)
    __fish_complete_directories $token
    for file in $token*.json $token*.JSON
        test -f $file; and echo $file
    end
    echo -
end

complete -c parvenix-cli -f
complete -c parvenix-cli -n __parvenix_cli_command -a show -d 'Print the configuration that the card in FOLDER holds.'
complete -c parvenix-cli -n __parvenix_cli_command -a check -d 'Say for each FOLDER whether its configuration opens, and for which model.'
complete -c parvenix-cli -n __parvenix_cli_command -a write -d 'Write "Mode.txt" and "Driver type.txt" into every FOLDER.'
complete -c parvenix-cli -n __parvenix_cli_command -a help -d 'Describe the program, or one COMMAND and its options.'
complete -c parvenix-cli -n __parvenix_cli_command -a completion -d 'Print the completion script for SHELL: bash, zsh, fish or powershell.'
complete -c parvenix-cli -n __parvenix_cli_command -s h -l help -d 'Describe the program.'
complete -c parvenix-cli -n __parvenix_cli_command -l version -d 'Print the program\'s version.'
complete -c parvenix-cli -n '__parvenix_cli_command show' -s h -l help -d 'Describe this command.'
complete -c parvenix-cli -n '__parvenix_cli_command show' -l json -d 'Print one JSON object, as write --from takes it.'
complete -c parvenix-cli -n '__parvenix_cli_command show' -a '(__fish_complete_directories (commandline -ct))'
complete -c parvenix-cli -n '__parvenix_cli_command check' -s h -l help -d 'Describe this command.'
complete -c parvenix-cli -n '__parvenix_cli_command check' -l json -d 'Print one JSON object per folder and line: {"folder": F, "ok": true, "configuration": {...}} or {"folder": F, "ok": false, "error": "..."}.'
complete -c parvenix-cli -n '__parvenix_cli_command check' -a '(__fish_complete_directories (commandline -ct))'
complete -c parvenix-cli -n '__parvenix_cli_command write' -s h -l help -d 'Describe this command.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l model -x -a 'velmo sarnik' -d 'The model.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l from -x -a '(__parvenix_cli_source)' -d 'Start from the card in the folder SOURCE, from the JSON object in the file SOURCE as show --json prints it, or with - from JSON on standard input.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l brightness -x -d 'Brightness in percent, 0 to 100.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l fps -x -d 'Frames per second, 1 to 100.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l port-d -x -a 'off' -d 'PORT D\'s start and end, 1 <= START <= END <= 2048, or off (0,0).'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l port-s -x -a 'off' -d 'PORT S\'s start and end, as --port-d.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l driver -x -a 'WS2801 WS2811 WS2812 WS2812B WS2813 WS2815 WS2818 UCS1903 APA102 PL9823 SK6812 SK9822' -d 'The driver chip: WS2801, WS2811, WS2812, WS2812B, WS2813, WS2815, WS2818, UCS1903, APA102, PL9823, SK6812 or SK9822.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l speed -x -a 'high low' -d 'The speed of WS2811 and UCS1903.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l dmx-end -x -d 'Sarnik: the DMX range\'s end, 0 to 170.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l radio -x -a 'none master slave' -d 'Sarnik: the radio mode.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l channel -x -a '1 2 3 4 5 6 7 8' -d 'Sarnik, radio mode master or slave: the radio channel, 1 to 8.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l br-change -x -a 'on off' -d 'Sarnik, radio mode slave: whether it follows the master\'s brightness changes.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l dry-run -d 'Check every FOLDER as write would and print both files\' text; write nothing.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -l json -d 'Print one JSON object per folder and line, {"folder": F, "ok": true} or {"folder": F, "ok": false, "error": "..."}, and nothing else.'
complete -c parvenix-cli -n '__parvenix_cli_command write' -a '(__fish_complete_directories (commandline -ct))'
complete -c parvenix-cli -n '__parvenix_cli_command help' -s h -l help -d 'Describe this command.'
complete -c parvenix-cli -n '__parvenix_cli_command help' -a 'show check write help completion'
complete -c parvenix-cli -n '__parvenix_cli_command completion' -s h -l help -d 'Describe this command.'
complete -c parvenix-cli -n '__parvenix_cli_command completion' -a 'bash zsh fish powershell'
