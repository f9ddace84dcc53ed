#!/usr/bin/env python3
"""parvenix-cli's completion scripts in the shells themselves: what bash and fish offer for a command line
typed so far, in a folder with two folders, a JSON file and another file; zsh's script is checked as zsh
reads it. (PowerShell is not at hand on Linux; its script is made from the same description.)

    CompletionTest.py PROGRAM"""

import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv[1]


def script(shell):
    return subprocess.run([PROGRAM, "completion", shell], check=True, capture_output=True).stdout.decode()


class CompletionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="parvenix-completion-")
        for folder in ("card1", "card2"):
            os.mkdir(os.path.join(cls.scratch, folder))
        for file in ("settings.json", "notes.txt"):
            open(os.path.join(cls.scratch, file), "w").close()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def bash(self, words):
        """What bash offers with the words typed so far, the last one being completed."""
        command = (f"source /dev/stdin; COMP_WORDS=({' '.join(shlex.quote(w) for w in words)}); "
                   f"COMP_CWORD={len(words) - 1}; _parvenix_cli; printf '%s\\n' \"${{COMPREPLY[@]}}\"")
        done = subprocess.run(["bash", "--norc", "--noprofile", "-c", command], cwd=self.scratch,
                              input=script("bash").encode(), capture_output=True, check=True)
        return sorted(line for line in done.stdout.decode().splitlines() if line)

    def fish(self, line):
        done = subprocess.run(["fish", "--no-config", "-c", f"source; complete -C {shlex.quote(line)}"],
                              cwd=self.scratch, input=script("fish").encode(), capture_output=True, check=True)
        return sorted(offer.split("\t")[0] for offer in done.stdout.decode().splitlines())

    @unittest.skipUnless(shutil.which("bash"), "no bash")
    def test_bash(self):
        cases = [
            (["parvenix-cli", "wr"], ["write"]),
            (["parvenix-cli", ""], ["check", "completion", "help", "show", "write"]),
            (["parvenix-cli", "--"], ["--help", "--version"]),
            (["parvenix-cli", "show", "--"], ["--help", "--json"]),
            (["parvenix-cli", "write", "--mo"], ["--model"]),
            (["parvenix-cli", "write", "--model", ""], ["sarnik", "velmo"]),
            # --model=s: the shell makes the "=" a word of its own.
            (["parvenix-cli", "write", "--model", "=", "s"], ["sarnik"]),
            (["parvenix-cli", "write", "--model", "="], ["sarnik", "velmo"]),
            (["parvenix-cli", "write", "--driver", "WS2812"], ["WS2812", "WS2812B"]),
            (["parvenix-cli", "write", "--radio", ""], ["master", "none", "slave"]),
            (["parvenix-cli", "write", "--channel", ""], [str(n) for n in range(1, 9)]),
            (["parvenix-cli", "write", "--brightness", ""], []),
            (["parvenix-cli", "write", "--json", ""], ["card1", "card2"]),
            (["parvenix-cli", "write", "--from", ""], ["-", "card1", "card2", "settings.json"]),
            (["parvenix-cli", "show", "c"], ["card1", "card2"]),
            (["parvenix-cli", "completion", "f"], ["fish"]),
            (["parvenix-cli", "help", "w"], ["write"]),
        ]
        for words, offered in cases:
            with self.subTest(words=words):
                self.assertEqual(self.bash(words), offered)

    @unittest.skipUnless(shutil.which("fish"), "no fish")
    def test_fish(self):
        cases = [
            ("parvenix-cli wr", ["write"]),
            ("parvenix-cli write --mo", ["--model"]),
            ("parvenix-cli write --model ", ["sarnik", "velmo"]),
            ("parvenix-cli write --model=s", ["--model=sarnik"]),
            ("parvenix-cli write --speed ", ["high", "low"]),
            ("parvenix-cli show --", ["--help", "--json"]),
            ("parvenix-cli show ", ["card1/", "card2/"]),
            ("parvenix-cli write --from ", ["-", "card1/", "card2/", "settings.json"]),
            ("parvenix-cli completion p", ["powershell"]),
        ]
        for line, offered in cases:
            with self.subTest(line=line):
                self.assertEqual(self.fish(line), offered)

    @unittest.skipUnless(shutil.which("zsh"), "no zsh")
    def test_zsh_reads_its_script(self):
        done = subprocess.run(["zsh", "--no-rcs", "-n"], input=script("zsh").encode(), capture_output=True)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        # Sourced after compinit, it registers itself.
        done = subprocess.run(["zsh", "--no-rcs", "-c", "autoload -U compinit; compinit -u; source /dev/stdin; "
                               "print -r -- $_comps[parvenix-cli]"], input=script("zsh").encode(),
                              capture_output=True, cwd=self.scratch, env=dict(os.environ, HOME=self.scratch))
        self.assertEqual(done.stdout.decode().strip(), "_parvenix_cli", done.stderr.decode())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
