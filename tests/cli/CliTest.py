#!/usr/bin/env python3
"""parvenix-cli as scripts meet it: the built program run with arguments in a scratch folder, what only a
process shows (its standard output and standard error, how they interleave, its exit status, how it meets a
full output, a write-protected file and an interruption) and the files it leaves on disk. The rules for
values, JSON and the command line are GoogleTest tables (cli_tests).

    CliTest.py [--windows | --slow-flush SHIM] PROGRAM [RUNNER...]

PROGRAM is the built parvenix-cli; a build for Windows names the Wine runner after it and --windows, so that
messages are expected with backslashes. On Linux, SHIM is a library that makes every flush wait
(LD_PRELOAD), for interrupting a batch of slow cards."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

WINDOWS = "--windows" in sys.argv
ARGUMENTS = [a for a in sys.argv[1:] if a != "--windows"]
SLOW_FLUSH = None
if "--slow-flush" in ARGUMENTS:
    at = ARGUMENTS.index("--slow-flush")
    SLOW_FLUSH = ARGUMENTS[at + 1]
    del ARGUMENTS[at:at + 2]
PROGRAM = ARGUMENTS[1:] + ARGUMENTS[:1]
SEPARATOR = "\\" if WINDOWS else "/"
RECORDED = "Configuration successfully recorded!"

VELMO_DEFAULTS = b'BRIGHTNESS=50%\r\nFPS=30\r\nPORT:"1,1024,1025,2048,0,0"\r\n'
SARNIK_DEFAULTS = b'Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:"1,1024,1025,2048,1,170"\r\n'
# The cards the tests start from.
VELMO_CARD = (b'BRIGHTNESS=7%\r\nFPS=99\r\nPORT:"0,0,5,2048,0,0"\r\n', b"WS2811 LS")
SARNIK_CARD = (b'Slave\r\nCH8\r\nBRIGHTNESS=100%\r\nFPS=1\r\nPORT:"300,900,0,0,0,0"\r\n', b"SK9822")
RF_NONE_CARD = (b'RF-NONE\r\nBRIGHTNESS=0%\r\nFPS=30\r\nPORT:"1,1,2048,2048,1,1"\r\n', b"UCS1903 HS")
BROKEN_CARD = (b'BRIGHTNESS=50%\r\nFPS=30\r\nPORT:"5,0,1025,2048,0,0"\r\n', b"WS2813")
# What a folder to be written into holds before: it must still hold it wherever nothing is written.
EARLIER = (b"BRIGHTNESS=1%\r\nFPS=1\r\nPORT:\"1,1,1,1,0,0\"\r\n", b"APA102")
MISSING = "No such file or directory"

VELMO_CARD_TEXT = """\
Model: Velmo
Brightness = 7 %
FPS = 99
PORT D Start = 0
PORT D End = 0
PORT S Start = 5
PORT S End = 2048
Driver type: WS2811
Speed: Low
"""
SARNIK_CARD_TEXT = """\
Model: Sarnik
Brightness = 100 %
FPS = 1
PORT D Start = 300
PORT D End = 900
PORT S Start = 0
PORT S End = 0
Driver type: SK9822
DMX End = 0
RF Mode: Slave
RF CHANNEL: CH8
BR change: off
"""
BROKEN_REFUSAL = "PORT D reads 5,0: its start is above its end."


def read(path):
    with open(path, "rb") as file:
        return file.read()


class CliTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="parvenix-cli-")
        self.put("velmo", VELMO_CARD)
        self.put("sarnik", SARNIK_CARD)
        self.put("rf-none", RF_NONE_CARD)
        self.put("broken", BROKEN_CARD)
        os.mkdir(os.path.join(self.scratch, "empty"))
        for folder in ("out1", "out2", "out3"):
            self.put(folder, EARLIER)

    def tearDown(self):
        for root, folders, files in os.walk(self.scratch):
            for name in folders + files:
                os.chmod(os.path.join(root, name), 0o755)
        shutil.rmtree(self.scratch)

    def put(self, folder, pair):
        path = os.path.join(self.scratch, folder)
        os.makedirs(path, exist_ok=True)
        for name, data in zip(("Mode.txt", "Driver type.txt"), pair):
            with open(os.path.join(path, name), "wb") as file:
                file.write(data)

    def pair(self, folder):
        path = os.path.join(self.scratch, folder)
        self.assertEqual(sorted(os.listdir(path)), ["Driver type.txt", "Mode.txt"], folder)
        return tuple(read(os.path.join(path, name)) for name in ("Mode.txt", "Driver type.txt"))

    def run_cli(self, *arguments, stdin=b"", stdout=subprocess.PIPE):
        done = subprocess.run(PROGRAM + list(arguments), cwd=self.scratch, input=stdin, stdout=stdout,
                              stderr=subprocess.PIPE, timeout=120)
        return done.returncode, (done.stdout or b"").decode("utf-8"), done.stderr.decode("utf-8")

    def expect(self, arguments, status, stdout=None, stderr="", stdin=b""):
        got = self.run_cli(*arguments, stdin=stdin)
        self.assertEqual(got[0], status, (arguments, got))
        if stdout is not None:
            self.assertEqual(got[1], stdout, arguments)
        if stderr is not None:
            self.assertEqual(got[2], stderr, arguments)
        return got

    def test_show(self):
        self.expect(["show", "velmo"], 0, VELMO_CARD_TEXT)
        self.expect(["show", "sarnik"], 0, SARNIK_CARD_TEXT)
        # The channel under RF-NONE, "BR change" but for a slave and a speed-less chip's speed are left out.
        _, text, _ = self.expect(["show", "rf-none"], 0)
        self.assertIn("RF Mode: None\n", text)
        self.assertIn("Speed: Hight\n", text)
        self.assertNotIn("CHANNEL", text)
        self.assertNotIn("BR change", text)

        _, text, _ = self.expect(["show", "--json", "sarnik"], 0)
        self.assertEqual(text.count("\n"), 1)
        self.assertEqual(json.loads(text), {
            "model": "Sarnik", "brightness": 100, "fps": 1, "portD": {"start": 300, "end": 900},
            "portS": {"start": 0, "end": 0}, "driver": "SK9822", "dmxEnd": 0, "rfMode": "Slave",
            "rfChannel": 8, "brChange": False})
        _, text, _ = self.expect(["show", "--json", "velmo"], 0)
        self.assertEqual(json.loads(text), {
            "model": "Velmo", "brightness": 7, "fps": 99, "portD": {"start": 0, "end": 0},
            "portS": {"start": 5, "end": 2048}, "driver": "WS2811", "speed": "Low"})

        # The reader's refusal, naming the file by the folder as given; a missing folder as missing.
        self.expect(["show", "broken"], 1, "", f'"broken{SEPARATOR}Mode.txt", line 3: {BROKEN_REFUSAL}\n')
        self.expect(["show", "missing"], 1, "", f'"missing": The folder cannot be read: {MISSING}.\n')

    def test_check(self):
        self.expect(["check", "velmo", "sarnik", "rf-none"], 0, "velmo: Velmo\nsarnik: Sarnik\nrf-none: Sarnik\n")
        # Each folder named once, each file by its name alone.
        self.expect(["check", "velmo", "broken", "empty", "missing"], 1,
                    "velmo: Velmo\n"
                    f'broken: "Mode.txt", line 3: {BROKEN_REFUSAL}\n'
                    'empty: This folder holds neither "Mode.txt" nor "Driver type.txt".\n'
                    f"missing: The folder cannot be read: {MISSING}.\n")
        _, text, _ = self.expect(["check", "--json", "sarnik", "broken"], 1)
        lines = [json.loads(line) for line in text.splitlines()]
        self.assertEqual(lines[0]["folder"], "sarnik")
        self.assertTrue(lines[0]["ok"])
        self.assertEqual(lines[0]["configuration"]["rfChannel"], 8)
        self.assertEqual(lines[1], {"folder": "broken", "ok": False, "error": f'"Mode.txt", line 3: {BROKEN_REFUSAL}'})

    @unittest.skipIf(WINDOWS, "Windows allows no control characters in file names")
    def test_a_folder_name_with_a_line_end_stays_on_its_line(self):
        self.put("two\nlines", VELMO_CARD)
        self.expect(["check", "two\nlines"], 0, '"two?lines": Velmo\n')
        self.expect(["write", "--model", "velmo", "two\nlines"], 0, f'"two?lines": {RECORDED}\n')
        _, text, _ = self.expect(["write", "--json", "--model", "velmo", "two\nlines"], 0)
        self.assertEqual(json.loads(text), {"folder": "two\nlines", "ok": True})

    def test_write_defaults_and_values(self):
        self.expect(["write", "--model", "velmo", "out1"], 0, f"out1: {RECORDED}\n")
        self.assertEqual(self.pair("out1"), (VELMO_DEFAULTS, b"WS2813"))
        self.expect(["write", "--model=Sarnik", "--radio", "SLAVE", "--br-change=off", "--port-d", "0,0",
                     "--port-s", "700,700", "out1"], 0)
        self.assertEqual(self.pair("out1")[0],
                         b'Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:"0,0,700,700,1,170"\r\n')

    def test_write_from_a_card_into_several_folders(self):
        self.expect(["write", "--from", "sarnik", "out1", "out2", "out3"], 0,
                    "".join(f"out{n}: {RECORDED}\n" for n in (1, 2, 3)))
        for folder in ("out1", "out2", "out3"):
            self.assertEqual(self.pair(folder), SARNIK_CARD)
        # What the card does not state is the default: the channel under RF-NONE, "BR change" for a slave.
        self.expect(["write", "--from", "rf-none", "--radio", "slave", "--model", "sarnik", "out1"], 0)
        self.assertEqual(self.pair("out1"), (
            b'Slave\r\nCH3\r\nBRIGHTNESS=0%\r\nFPS=30\r\nPORT:"1,1,2048,2048,1,1"\r\nBRCHANGE\r\n', b"UCS1903 HS"))
        # A refused card writes nothing.
        self.expect(["write", "--from", "broken", "out1"], 1, "", f'"broken{SEPARATOR}Mode.txt", line 3: {BROKEN_REFUSAL}\n')

    def test_write_from_json(self):
        _, text, _ = self.expect(["show", "--json", "sarnik"], 0)
        with open(os.path.join(self.scratch, "card.json"), "w") as file:
            file.write(text)
        self.expect(["write", "--from", "card.json", "out1"], 0)
        self.assertEqual(self.pair("out1"), SARNIK_CARD)
        # From standard input, with a value on top; keys left out are the model's defaults.
        self.expect(["write", "--from", "-", "--fps", "60", "out2"], 0,
                    stdin=b'{"model": "Velmo", "driver": "WS2811", "portS": {"start": 0, "end": 0}}')
        self.assertEqual(self.pair("out2"), (b'BRIGHTNESS=50%\r\nFPS=60\r\nPORT:"1,1024,0,0,0,0"\r\n', b"WS2811 HS"))

    def test_write_reports_each_folder_in_order_on_one_stream_as_it_is_done(self):
        os.chmod(os.path.join(self.scratch, "out2"), 0o755)
        done = subprocess.run(PROGRAM + ["write", "--model", "velmo", "out1", "missing", "out2"], cwd=self.scratch,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout.decode("utf-8"),
                         f"out1: {RECORDED}\n"
                         f'missing: Cannot write "missing{SEPARATOR}Mode.txt": {MISSING}\n'
                         f"out2: {RECORDED}\n")
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "missing")))
        self.assertEqual(self.pair("out2"), (VELMO_DEFAULTS, b"WS2813"))
        # With --json, every folder's line on standard output and nothing else.
        _, text, _ = self.expect(["write", "--json", "--model", "sarnik", "out1", "missing"], 1, None, "")
        self.assertEqual([json.loads(line) for line in text.splitlines()], [
            {"folder": "out1", "ok": True},
            {"folder": "missing", "ok": False, "error": f'Cannot write "missing{SEPARATOR}Mode.txt": {MISSING}'}])

    def test_a_write_protected_file_keeps_the_pair(self):
        for name in ("Mode.txt", "Driver type.txt"):
            path = os.path.join(self.scratch, "out1", name)
            os.chmod(path, 0o444)
            self.expect(["write", "--model", "velmo", "out2", "out1"], 1, f"out2: {RECORDED}\n",
                        f'out1: Cannot write "out1{SEPARATOR}{name}": the file is write-protected\n')
            self.assertEqual(self.pair("out1"), EARLIER)
            self.expect(["write", "--dry-run", "--json", "--model", "velmo", "out1"], 1, None, "")
            os.chmod(path, 0o644)

    def test_dry_run_checks_every_folder_and_writes_nothing(self):
        os.chmod(os.path.join(self.scratch, "out2", "Mode.txt"), 0o444)
        self.expect(["write", "--from", "velmo", "--brightness", "8", "--dry-run", "out1", "missing", "out2"], 1,
                    "==> Mode.txt <== (every line ends with CR LF)\n"
                    'BRIGHTNESS=8%\nFPS=99\nPORT:"0,0,5,2048,0,0"\n'
                    "==> Driver type.txt <== (no line end)\nWS2811 LS\n"
                    "out1: can be written\n",
                    f'missing: Cannot write into "missing": {MISSING}\n'
                    f'out2: Cannot write "out2{SEPARATOR}Mode.txt": the file is write-protected\n')
        self.assertEqual(self.pair("out1"), EARLIER)
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "missing")))

    def test_empty_names_are_usage_errors(self):
        for arguments in (["write", "--model", "velmo", ""], ["write", "--model", "velmo", "out1", ""],
                          ["write", "--from", "", "out1"], ["write", "--from=", "out1"], ["show", ""],
                          ["check", "velmo", ""]):
            with self.subTest(arguments=arguments):
                status, stdout, stderr = self.run_cli(*arguments)
                self.assertEqual((status, stdout), (2, ""), stderr)
                self.assertIn("empty", stderr)
                self.assertEqual(self.pair("out1"), EARLIER)

    def test_a_folder_name_beyond_ascii(self):
        name = "Karte \u00e4\u00f6\u00fc \u65e5\u672c \u0416"
        os.mkdir(os.path.join(self.scratch, name))
        self.expect(["write", "--from", "velmo", name], 0, f"{name}: {RECORDED}\n")
        self.assertEqual(self.pair(name), VELMO_CARD)
        self.expect(["check", name], 0, f"{name}: Velmo\n")
        self.expect(["show", name], 0, VELMO_CARD_TEXT)

    def test_usage_errors_write_nothing(self):
        json_file = os.path.join(self.scratch, "bad.json")
        cases = [
            (["write", "--model", "velmo"], "write needs one FOLDER or more"),
            (["write", "--model", "velmo", "--colour", "red", "out1"], "unknown option '--colour' for write"),
            (["write", "out1"], "Which model?"),
            (["write", "--model", "velmo", "--from", "sarnik", "out1"], "--model velmo is for a Velmo, but"),
            (["write", "--model", "velmo", "--brightness", "101", "out1"], "--brightness 101 is outside 0 to 100."),
            (["write", "--model", "velmo", "--driver", "WS2812", "--speed", "low", "out1"],
             "--speed low does not apply to WS2812"),
            (["write", "--model", "velmo", "--fps", "1", "--fps", "2", "out1"], "--fps is given twice"),
            (["write", "--from", "nothing.json", "out1"], f"--from nothing.json: {MISSING}."),
            (["write", "--from", "bad.json", "out1"], '"colour" in bad.json is not a setting', b'{"colour": 1}'),
            (["write", "--from", "bad.json", "out1"], "bad.json is not valid JSON: unexpected \"}\" at line 2, column 1.",
             b'{"model": "Velmo",\n}'),
            (["write", "--from", "-", "out1"], "standard input holds no JSON."),
            (["wirte", "out1"], "unknown command 'wirte'; did you mean 'write'?"),
            (["help", "wirte"], "unknown command 'wirte'; did you mean 'write'?"),
            (["completion", "tcsh"], "no completion for 'tcsh'"),
            (["show", "velmo", "sarnik"], "show takes one FOLDER; sarnik is one too many"),
        ]
        for case in cases:
            arguments, message = case[0], case[1]
            with self.subTest(arguments=arguments):
                if len(case) > 2:
                    with open(json_file, "wb") as file:
                        file.write(case[2])
                status, stdout, stderr = self.run_cli(*arguments)
                self.assertEqual(status, 2, (stdout, stderr))
                self.assertEqual(stdout, "")
                self.assertIn(message, stderr)
                self.assertEqual(self.pair("out1"), EARLIER)

    def test_help_and_version(self):
        self.expect(["--version"], 0, "parvenix-cli 1.07\n")
        _, _, usage = self.expect([], 2, "", None)
        self.assertIn("Usage: parvenix-cli COMMAND", usage)
        for command in ([], ["show"], ["check"], ["write"], ["help"], ["completion"]):
            _, text, _ = self.expect(command + ["--help"], 0)
            self.assertIn("Usage: parvenix-cli" + "".join(" " + c for c in command), text)
            self.expect(["help"] + command, 0, text)
        for shell in ("bash", "zsh", "fish", "powershell"):
            _, script, _ = self.expect(["completion", shell], 0)
            self.assertIn("parvenix-cli", script)

    @unittest.skipIf(WINDOWS, "/dev/full is a Linux device")
    def test_a_failed_write_of_the_output_is_an_error(self):
        cases = [(["show", "--json", "velmo"], None), (["check", "velmo"], None), (["--help"], None),
                 (["write", "--model", "velmo", "out1"], (VELMO_DEFAULTS, b"WS2813"))]
        for arguments, written in cases:
            with self.subTest(arguments=arguments), open("/dev/full", "wb") as full:
                status, _, stderr = self.run_cli(*arguments, stdout=full)
                self.assertEqual(status, 1)
                self.assertEqual(stderr, "parvenix-cli: the output could not be written: No space left on device\n")
                if written:
                    self.assertEqual(self.pair("out1"), written, "the card's work is done")

    @unittest.skipUnless(SLOW_FLUSH, "needs the slow card's stand-in (Linux)")
    def test_an_interruption_starts_no_new_card_and_lets_those_under_way_finish(self):
        # More cards than are written at once, each flush a second: the first cards are under way when the
        # signal comes, the last ones wait for a place.
        folders = [f"card{n:02}" for n in range(70)]
        for folder in folders:
            self.put(folder, EARLIER)
        environment = dict(os.environ, LD_PRELOAD=SLOW_FLUSH, SLOW_FLUSH_MS="1000",
                           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
        for sent in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sent):
                # Whatever this test was started with, the program meets the signals as a shell's job does.
                process = subprocess.Popen(PROGRAM + ["write", "--model", "sarnik"] + folders, cwd=self.scratch,
                                           env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                           preexec_fn=lambda: [signal.signal(s, signal.SIG_DFL) for s in (sent,)])
                # Under way: a card's first file is being written beside its place.
                started = lambda: sum(any(".~parvenix-" in name for name in os.listdir(os.path.join(self.scratch, f)))
                                      for f in folders)
                deadline = time.monotonic() + 60
                while started() < 64 and time.monotonic() < deadline:
                    time.sleep(0.02)
                process.send_signal(sent)
                stdout, stderr = process.communicate(timeout=120)
                self.assertEqual(process.returncode, -sent, stderr)
                lines = stdout.decode().splitlines()
                written = [line.split(":")[0] for line in lines]
                self.assertEqual(lines, [f"{folder}: {RECORDED}" for folder in written])
                self.assertEqual(written, folders[:len(written)], "in the order given")
                self.assertGreaterEqual(len(written), 64)
                self.assertLess(len(written), len(folders))
                self.assertEqual(stderr.decode().splitlines(),
                                 [f"{folder}: not written: interrupted before this card was started"
                                  for folder in folders[len(written):]])
                for folder in folders:
                    self.assertEqual(self.pair(folder)[0][:6], b"Master" if folder in written else EARLIER[0][:6])
                for folder in written:
                    self.put(folder, EARLIER)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
