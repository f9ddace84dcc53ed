# PowerShell completion for parvenix-cli, made by `parvenix-cli completion powershell`: commands,
# options and their values; folders and files are the shell's own completion. Load it in a session with
#   parvenix-cli completion powershell | Out-String | Invoke-Expression
# or add that line to $PROFILE.

Register-ArgumentCompleter -Native -CommandName 'parvenix-cli', 'parvenix-cli.exe' -ScriptBlock {
    param($wordToComplete, $commandAst, $cursorPosition)

    $valueWords = @{
        'write --model' = @('velmo', 'sarnik')
        'write --port-d' = @('off')
        'write --port-s' = @('off')
        'write --driver' = @('WS2801', 'WS2811', 'WS2812', 'WS2812B', 'WS2813', 'WS2815', 'WS2818', 'UCS1903', 'APA102', 'PL9823', 'SK6812', 'SK9822')
        'write --speed' = @('high', 'low')
        'write --radio' = @('none', 'master', 'slave')
        'write --channel' = @('1', '2', '3', '4', '5', '6', '7', '8')
        'write --br-change' = @('on', 'off')
    }
    # Values that are paths or numbers: the shell's own completion.
    $freeValues = @('write --from', 'write --brightness', 'write --fps', 'write --dmx-end')
    $options = @{
        'show' = @('--json', '--help')
        'check' = @('--json', '--help')
        'write' = @('--model', '--from', '--brightness', '--fps', '--port-d', '--port-s', '--driver', '--speed', '--dmx-end', '--radio', '--channel', '--br-change', '--dry-run', '--json', '--help')
        'help' = @('--help')
        'completion' = @('--help')
    }
    $operandWords = @{
        'help' = @('show', 'check', 'write', 'help', 'completion')
        'completion' = @('bash', 'zsh', 'fish', 'powershell')
    }

    $before = @($commandAst.CommandElements | Where-Object { $_.Extent.EndOffset -lt $cursorPosition } |
        ForEach-Object { $_.Extent.Text })
    $command = if ($before.Count -ge 2) { $before[1] } else { '' }
    $current = $wordToComplete
    $prefix = ''
    $option = ''
    if ($current -match '^(--[^=]+)=(.*)$') {
        $option = $Matches[1]
        $prefix = $option + '='
        $current = $Matches[2]
    } elseif ($before.Count -ge 3 -and $before[-1] -like '-*') {
        $option = $before[-1]
    }
    $key = "$command $option"
    if ($option -and $valueWords.ContainsKey($key)) {
        $candidates = $valueWords[$key]
    } elseif ($option -and $freeValues -contains $key) {
        return
    } elseif ($before.Count -le 1) {
        $candidates = if ($current -like '-*') { @('--help', '--version') } else { @('show', 'check', 'write', 'help', 'completion') }
    } elseif ($current -like '-*' -and $options.ContainsKey($command)) {
        $candidates = $options[$command]
    } elseif ($operandWords.ContainsKey($command)) {
        $candidates = $operandWords[$command]
    } else {
        return
    }
    $candidates | Where-Object { $_ -like "$current*" } | ForEach-Object {
        [System.Management.Automation.CompletionResult]::new($prefix + $_, $_, 'ParameterValue', $_)
    }
}
