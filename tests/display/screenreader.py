"""Orca, the screen reader, run beside the program with a settings folder of
its own and no sound: what it would speak, it writes to its debug log as
"SPEECH OUTPUT: '...'" lines, which the test reads back."""

import os
import re
import shutil
import subprocess
import tempfile

import desktop

HERE = os.path.dirname(os.path.abspath(__file__))
# "SPEECH OUTPUT: 'EU Odds = 1.67.'", most often with the voice after it:
# " voice=uppercase" for another than the default, then "{'established': False}".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?: ?\{.*\})?$", re.MULTILINE)


class Orca:
    def __init__(self):
        # In the test's runtime folder, which run_display_test.sh removes even if the test dies.
        self._folder = tempfile.TemporaryDirectory(prefix="orca-", dir=os.environ.get("XDG_RUNTIME_DIR"))
        prefs = os.path.join(self._folder.name, "prefs")
        os.mkdir(prefs)
        shutil.copy(os.path.join(HERE, "orca", "orca-customizations.py"), prefs)
        self.log = os.path.join(self._folder.name, "debug.log")
        # Whatever files Orca and its toolkit keep stay in the folder, out of the user's home.
        env = dict(os.environ, **{name: os.path.join(self._folder.name, name.lower())
                                  for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME")})
        # It starts beside the user's own Orca or another test's (orca/bin/pgrep).
        env["PATH"] = os.path.join(HERE, "orca", "bin") + os.pathsep + env["PATH"]
        self._output = os.path.join(self._folder.name, "output.txt")
        with open(self._output, "w") as output:
            self._process = subprocess.Popen(["orca", "--user-prefs", prefs, "--debug-file", self.log], env=env,
                                             stdout=output, stderr=subprocess.STDOUT)
        # Orca listens for the accessibility bus' events once it says it starts its main loop.
        state = desktop.wait_for("Orca to start", lambda: "ended" if self._process.poll() is not None else
                                 "ORCA: Starting ATSPI registry." in self._read(0), timeout=60)
        if state == "ended":
            with open(self._output, encoding="utf-8", errors="replace") as output:
                raise RuntimeError(f"Orca ended with {self._process.returncode} as it started:\n{output.read()}")

    def _read(self, start):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            log.seek(start)
            return log.read()

    def mark(self):
        """Where the log ends now: what Orca speaks later comes after it."""
        return os.path.getsize(self.log)

    def spoken(self, since):
        """Each utterance Orca logged after the mark."""
        return SPOKEN.findall(self._read(since))

    def wait_spoken(self, since, texts, timeout=30.0):
        """Waits until each text is in something Orca spoke after the mark."""
        def probe():
            said = self.spoken(since)
            return all(any(text in utterance for utterance in said) for text in texts)
        try:
            desktop.wait_for(f"Orca to speak {texts}", probe, timeout)
        except desktop.Timeout as timeout_error:
            raise desktop.Timeout(f"{timeout_error}; it spoke {self.spoken(since)}") from None

    def close(self):
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        self._folder.cleanup()
