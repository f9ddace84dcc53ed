#!/usr/bin/env python3
"""parvenix-cli as scripts meet it: the built program run with arguments in a scratch folder, its standard
output, standard error and exit status checked, and the files it leaves on disk.

    CliTest.py [--windows] PROGRAM [RUNNER...]

PROGRAM is the built parvenix-cli; a build for Windows names the Wine runner after it and --windows, so that
messages are expected with backslashes."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

WINDOWS = "--windows" in sys.argv
ARGUMENTS = [a for a in sys.argv[1:] if a != "--windows"]
PROGRAM = ARGUMENTS[1:] + ARGUMENTS[:1]
SEPARATOR = "\\" if WINDOWS else "/"

VELMO_DEFAULTS = b'BRIGHTNESS=50%\r\nFPS=30\r\nPORT:"1,1024,1025,2048,0,0"\r\n'
SARNIK_DEFAULTS = b'Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:"1,1024,1025,2048,1,170"\r\n'
# The cards the tests start from.
VELMO_CARD = (b'BRIGHTNESS=7%\r\nFPS=99\r\nPORT:"0,0,5,2048,0,0"\r\n', b"WS2811 LS")
SARNIK_CARD = (b'Slave\r\nCH8\r\nBRIGHTNESS=100%\r\nFPS=1\r\nPORT:"300,900,0,0,0,0"\r\n', b"SK9822")
RF_NONE_CARD = (b'RF-NONE\r\nBRIGHTNESS=0%\r\nFPS=30\r\nPORT:"1,1,2048,2048,1,1"\r\n', b"UCS1903 HS")
BROKEN_CARD = (b'BRIGHTNESS=50%\r\nFPS=30\r\nPORT:"5,0,1025,2048,0,0"\r\n', b"WS2813")
# What a folder to be written into holds before: it must still hold it wherever nothing is written.
EARLIER = (b"BRIGHTNESS=1%\r\nFPS=1\r\nPORT:\"1,1,1,1,0,0\"\r\n", b"APA102")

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

    def run_cli(self, *arguments, stdin=b""):
        done = subprocess.run(PROGRAM + list(arguments), cwd=self.scratch, input=stdin, capture_output=True,
                              timeout=120)
        return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")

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
        _, text, _ = self.expect(["show", "--json", "rf-none"], 0)
        self.assertEqual(json.loads(text)["rfMode"], "None")
        self.assertNotIn("rfChannel", json.loads(text))
        self.assertNotIn("brChange", json.loads(text))

        # The reader's refusal, naming the file by the folder as given.
        self.expect(["show", "broken"], 1, "",
                    f'"broken{SEPARATOR}Mode.txt", line 3: PORT D reads 5,0: its start is above its end.\n')

    def test_check(self):
        self.expect(["check", "velmo", "sarnik", "rf-none"], 0, "velmo: Velmo\nsarnik: Sarnik\nrf-none: Sarnik\n")
        self.expect(["check", "velmo", "broken", "empty", "missing"], 1,
                    "velmo: Velmo\n"
                    f'broken: "broken{SEPARATOR}Mode.txt", line 3: PORT D reads 5,0: its start is above its end.\n'
                    'empty: "empty": This folder holds neither "Mode.txt" nor "Driver type.txt".\n'
                    'missing: "missing": This folder holds neither "Mode.txt" nor "Driver type.txt".\n')

    def test_write_defaults_and_values(self):
        self.expect(["write", "--model", "velmo", "out1"], 0, "out1: Configuration successfully recorded!\n")
        self.assertEqual(self.pair("out1"), (VELMO_DEFAULTS, b"WS2813"))
        self.expect(["write", "--model", "sarnik", "out1"], 0)
        self.assertEqual(self.pair("out1"), (SARNIK_DEFAULTS, b"WS2813"))

        # Slave alone writes BRCHANGE, as the editor ticks it; every value to the edge of its range.
        self.expect(["write", "--model", "sarnik", "--radio", "slave", "--brightness", "0", "--fps", "100",
                     "--port-d", "off", "--port-s", "2048,2048", "--driver", "UCS1903", "--speed", "low",
                     "--dmx-end", "1", "--channel", "1", "out1"], 0)
        self.assertEqual(self.pair("out1"), (
            b'Slave\r\nCH1\r\nBRIGHTNESS=0%\r\nFPS=100\r\nPORT:"0,0,2048,2048,1,1"\r\nBRCHANGE\r\n', b"UCS1903 LS"))
        self.expect(["write", "--model", "sarnik", "--radio", "slave", "--br-change", "off", "--port-d",
                     "0,0", "--port-s", "700,700", "out1"], 0)
        self.assertEqual(self.pair("out1")[0],
                         b'Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:"0,0,700,700,1,170"\r\n')
        # A port moved past the other end of its earlier range ends exactly where asked.
        self.expect(["write", "--model", "velmo", "--port-d", "1500,1600", "--port-s", "1,2", "out1"], 0)
        self.assertEqual(self.pair("out1")[0], b'BRIGHTNESS=50%\r\nFPS=30\r\nPORT:"1500,1600,1,2,0,0"\r\n')

    def test_write_from_a_card_into_several_folders(self):
        self.expect(["write", "--from", "sarnik", "out1", "out2", "out3"], 0,
                    "".join(f"out{n}: Configuration successfully recorded!\n" for n in (1, 2, 3)))
        for folder in ("out1", "out2", "out3"):
            self.assertEqual(self.pair(folder), SARNIK_CARD)
        # What the card does not state is the default: the channel under RF-NONE, "BR change" for a slave.
        self.expect(["write", "--from", "rf-none", "--radio", "slave", "--model", "sarnik", "out1"], 0)
        self.assertEqual(self.pair("out1"), (
            b'Slave\r\nCH3\r\nBRIGHTNESS=0%\r\nFPS=30\r\nPORT:"1,1,2048,2048,1,1"\r\nBRCHANGE\r\n', b"UCS1903 HS"))

    def test_write_from_json(self):
        _, text, _ = self.expect(["show", "--json", "sarnik"], 0)
        with open(os.path.join(self.scratch, "card.json"), "w") as file:
            file.write(text)
        self.expect(["write", "--json", "card.json", "out1"], 0)
        self.assertEqual(self.pair("out1"), SARNIK_CARD)
        # From standard input, with a value on top; keys left out are the model's defaults.
        self.expect(["write", "--json", "-", "--fps", "60", "out2"], 0,
                    stdin=b'{"model": "Velmo", "driver": "WS2811", "portS": {"start": 0, "end": 0}}')
        self.assertEqual(self.pair("out2"), (b'BRIGHTNESS=50%\r\nFPS=60\r\nPORT:"1,1024,0,0,0,0"\r\n', b"WS2811 HS"))

    def test_a_failed_folder_keeps_its_pair_and_the_others_are_written(self):
        os.chmod(os.path.join(self.scratch, "out2"), 0o755)
        self.expect(["write", "--model", "velmo", "out1", "missing", "out2"], 1,
                    "out1: Configuration successfully recorded!\nout2: Configuration successfully recorded!\n",
                    None)
        _, _, stderr = self.run_cli("write", "--model", "velmo", "missing")
        self.assertTrue(stderr.startswith(f'missing: Cannot write "missing{SEPARATOR}Mode.txt": '), stderr)
        self.assertEqual(stderr.count("\n"), 1)
        self.assertFalse(os.path.exists(os.path.join(self.scratch, "missing")))
        self.assertEqual(self.pair("out2"), (VELMO_DEFAULTS, b"WS2813"))

    def test_dry_run_writes_nothing(self):
        self.expect(["write", "--from", "velmo", "--brightness", "8", "--dry-run", "out1"], 0,
                    "==> Mode.txt <==\r\n".replace("\r", "") +
                    'BRIGHTNESS=8%\r\nFPS=99\r\nPORT:"0,0,5,2048,0,0"\r\n==> Driver type.txt <==\nWS2811 LS\n')
        self.assertEqual(self.pair("out1"), EARLIER)

    def test_a_folder_name_beyond_ascii(self):
        name = "Karte \u00e4\u00f6\u00fc \u65e5\u672c \u0416"
        os.mkdir(os.path.join(self.scratch, name))
        self.expect(["write", "--from", "velmo", name], 0, f"{name}: Configuration successfully recorded!\n")
        self.assertEqual(self.pair(name), VELMO_CARD)
        self.expect(["check", name], 0, f"{name}: Velmo\n")
        self.expect(["show", name], 0, VELMO_CARD_TEXT)

    def test_usage_errors_write_nothing(self):
        json_file = os.path.join(self.scratch, "bad.json")
        cases = [
            (["write", "--model", "velmo"], "FOLDER is required"),
            (["write", "--model", "velmo", "--colour", "red", "out1"], "--colour"),
            (["write", "out1"], "Which model?"),
            (["write", "--model", "velmo", "--from", "sarnik", "out1"], "--model velmo is for a Velmo, but"),
            (["write", "--model", "velmo", "--brightness", "101", "out1"], "--brightness 101 is outside 0 to 100."),
            (["write", "--model", "velmo", "--fps", "0", "out1"], "--fps 0 is outside 1 to 100."),
            (["write", "--model", "sarnik", "--dmx-end", "171", "out1"], "--dmx-end 171 is outside 0 to 170."),
            (["write", "--model", "sarnik", "--channel", "9", "out1"], "--channel 9 is outside 1 to 8."),
            (["write", "--model", "sarnik", "--channel", "0", "out1"], "--channel 0 is outside 1 to 8."),
            (["write", "--model", "velmo", "--port-d", "5,3", "out1"], "--port-d 5,3: its start is above its end."),
            (["write", "--model", "velmo", "--port-d", "0,5", "out1"], "--port-d 0,5: a port that is off"),
            (["write", "--model", "velmo", "--port-s", "1,2049", "out1"], "--port-s 1,2049: its end 2049 is outside"),
            (["write", "--model", "velmo", "--port-s", "12", "out1"], "START,END or off was expected"),
            (["write", "--model", "velmo", "--brightness", "010", "out1"], "a whole number such as 50"),
            (["write", "--model", "velmo", "--brightness", "0x10", "out1"], "a whole number such as 50"),
            (["write", "--model", "velmo", "--fps", "-1", "out1"], "--fps"),
            (["write", "--model", "velmo", "--driver", "WS9999", "out1"], "--driver"),
            (["write", "--model", "velmo", "--speed", "fast", "out1"], "--speed"),
            (["write", "--model", "velmo", "--radio", "slave", "out1"], "--radio is for a Sarnik only"),
            (["write", "--model", "velmo", "--br-change", "on", "out1"], "--br-change is for a Sarnik only"),
            (["write", "--from", "velmo", "--json", "bad.json", "out1"], "--from excludes --json"),
            (["write", "--json", "bad.json", "out1"], '"colour" in bad.json is not a setting', b'{"colour": 1}'),
            (["write", "--json", "bad.json", "out1"], '"fps" in bad.json should be a whole number',
             b'{"model": "Velmo", "fps": "30"}'),
            (["write", "--json", "bad.json", "out1"], '"portD.end" in bad.json should be a whole number',
             b'{"model": "Velmo", "portD": {"start": 1, "end": 2.5}}'),
            (["write", "--json", "bad.json", "out1"], '"portD" in bad.json should be an object',
             b'{"model": "Velmo", "portD": {"start": 1, "end": 2, "step": 1}}'),
            (["write", "--json", "bad.json", "out1"], '"dmxEnd" in bad.json is for a Sarnik only',
             b'{"model": "Velmo", "dmxEnd": 10}'),
            (["write", "--json", "bad.json", "out1"], '"brightness" in bad.json 300 is outside',
             b'{"model": "Velmo", "brightness": 300}'),
            (["write", "--json", "bad.json", "out1"], "bad.json is not JSON", b'{"model": '),
            (["write", "--json", "bad.json", "out1"], "should hold one JSON object", b'[1, 2]'),
            (["write", "--json", "bad.json", "--model", "sarnik", "out1"], "bad.json is for a Velmo",
             b'{"model": "Velmo"}'),
            (["check"], "FOLDER is required"),
            (["show", "velmo", "sarnik"], "sarnik"),
            (["frobnicate", "out1"], "frobnicate"),
            ([], "A command is required: show, check or write."),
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
        for command in ([], ["show"], ["check"], ["write"]):
            _, text, _ = self.expect(command + ["--help"], 0)
            self.assertIn("Usage: parvenix-cli" + "".join(" " + c for c in command), text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
