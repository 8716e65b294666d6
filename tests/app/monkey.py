#!/usr/bin/env python3
"""A restless visitor: seeded random taps, drags, pinches, back presses, waits and language changes
over a guide, through the headless driver (`guide drive`). It looks at what `dump` shows and taps
the active controls it finds there.

It fails (exit status 1) on a crash, a sanitizer report, a hang (a query not answered in time), a
"Failure in" line in the app's log, or resident memory that keeps growing. With --samples FILE it
writes the resident memory it sampled, one "event kilobytes start" a line (the app is started
again after each quit).

  monkey.py --guide build/release/src/app/guide --content content --seed 1 --events 3000
"""

import argparse
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time


class Failed(Exception):
    pass


class Driver:
    """One `guide drive` process: commands in, one JSON line out for each query."""

    def __init__(self, args, prefs, stderr_path):
        env = dict(os.environ)
        # The leak check trips over the GL driver's thread-local storage at exit; halting on the
        # first report keeps one report per run.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS", ""), "intercept_tls_get_addr=0"]))
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        self.stderr = open(stderr_path, "ab")
        self.process = subprocess.Popen(
            [args.guide, "drive", "--content", args.content, "--prefs", prefs, "--size", args.size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, env=env)
        self.timeout = args.timeout
        self.buffer = b""
        self.quit = False

    def send(self, command):
        # When the app has ended (it quit, or it crashed) the next answer tells which.
        try:
            self.process.stdin.write((command + "\n").encode())
            self.process.stdin.flush()
        except BrokenPipeError:
            pass

    def answer(self, command, key):
        """Sends a query and waits for its line, the one with `key`. Actions sent before it answer
        only when they cannot be carried out (a target gone meanwhile): those lines are passed
        over. After the app quit, the answer is {"quit": true}."""
        self.send(command)
        deadline = time.monotonic() + self.timeout
        while True:
            while b"\n" not in self.buffer:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failed("hang: no answer to '%s' within %d s" % (command, self.timeout))
                ready, _, _ = select.select([self.process.stdout], [], [], left)
                if not ready:
                    continue
                chunk = os.read(self.process.stdout.fileno(), 1 << 22)
                if not chunk:
                    if self.quit:
                        return {"quit": True}
                    raise Failed("the app ended (status %s) while answering '%s'" % (self.process.wait(), command))
                self.buffer += chunk
            line, self.buffer = self.buffer.split(b"\n", 1)
            reply = json.loads(line)
            if reply.get("quit"):
                self.quit = True
                return reply
            if key in reply:
                return reply
            if "error" not in reply:
                raise Failed("'%s' got an answer without %s: %s" % (command, key, line[:300]))

    def resident_kb(self):
        try:
            with open("/proc/%d/status" % self.process.pid) as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return None

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            status = self.process.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failed("hang: the app did not end after its input did")
        self.stderr.close()
        if status < 0:
            raise Failed("the app ended on signal %d" % -status)
        return status


def quoted(name):
    return '"%s"' % name if any(c in name for c in ' "#/') else name


def targets(dump, width, height):
    """Every active object on screen with a target path the driver understands: the root by
    name and match number, then child indices."""
    found = []
    counts = {}

    def visit(obj, path, active):
        active = active and obj.get("active", False)
        rect = obj.get("rect")
        if active and rect and rect["w"] > 1 and rect["h"] > 1:
            x, y = rect["x"] + rect["w"] / 2, rect["y"] + rect["h"] / 2
            if 0 <= x < width and 0 <= y < height:
                found.append((path, obj))
        for i, child in enumerate(obj.get("children", [])):
            visit(child, path + "/" + str(i), active)

    def count(obj):
        counts[obj["name"]] = counts.get(obj["name"], 0) + 1
        for child in obj.get("children", []):
            count(child)

    for root in dump.get("objects", []):
        match = counts.get(root["name"], 0)
        visit(root, quoted(root["name"]) + ("#%d" % match if match else ""), True)
        count(root)
    return found


class Monkey:
    def __init__(self, args):
        self.args = args
        self.random = random.Random(args.seed)
        self.width, self.height = (int(v) for v in args.size.split("x"))
        self.work = tempfile.mkdtemp(prefix="guide-monkey-")
        self.prefs = os.path.join(self.work, "preferences")
        self.stderr_path = os.path.join(self.work, "stderr")
        self.samples = []  # (event, kilobytes, start)
        self.starts = 0
        self.driver = None
        self.objects = []
        self.stage = None
        self.history = []

    def start(self):
        self.driver = Driver(self.args, self.prefs, self.stderr_path)
        self.starts += 1
        self.refresh()

    def refresh(self):
        if self.driver.quit:
            return
        self.objects = targets(self.driver.answer("dump", "objects"), self.width, self.height)
        state = self.driver.answer("state", "stage")
        self.stage, self.history = state.get("stage"), state.get("history", [])

    def pick(self, wanted):
        chosen = [(path, obj) for path, obj in self.objects if wanted(obj)]
        return self.random.choice(chosen)[0] if chosen else None

    def event(self):
        r = self.random.random()
        buttons = lambda o: "Button" in o["components"]
        if r < 0.45:
            target = self.pick(buttons)
            return "tap " + target if target else "frames 1"
        if r < 0.53:
            target = self.pick(lambda o: True)
            return "tap " + target if target else "frames 1"
        if r < 0.68:
            target = self.pick(lambda o: True)
            if not target:
                return "frames 1"
            return "drag %s %d %d %d" % (target, self.random.randint(-700, 700), self.random.randint(-700, 700),
                                          self.random.randint(2, 20))
        if r < 0.76:
            target = self.pick(lambda o: o["name"] == "TheImage") or self.pick(lambda o: True)
            if not target:
                return "frames 1"
            return "pinch %s %d %d %d" % (target, self.random.randint(40, 900), self.random.randint(40, 900),
                                          self.random.randint(2, 15))
        if r < 0.88:
            # On the home screen a second back quits (and the monkey starts the app again):
            # kept rare, since every start costs as much as many events.
            at_home = self.stage == "main"
            quits = not self.args.no_quit and self.random.random() < 0.2
            return "back" if not at_home or quits else "frames 1"
        if r < 0.96:
            # Mostly short: long waits cost many frames; one in fifty outlasts a toast.
            return "wait %s" % self.random.choice(["0.05"] * 20 + ["0.2"] * 15 + ["1"] * 10 + ["3"] * 4 + ["11"])
        return "language"

    def change_language(self):
        """The language button of the header, then an entry of the languages list."""
        button = None
        for path, obj in self.objects:
            if obj.get("picture") == "icons/Language":
                button = path.rsplit("/", 1)[0]
        if button is None:
            return ["back"]
        return ["tap " + button, "refresh", "tap listItem#%d" % self.random.randint(0, 2)]

    def run(self):
        self.start()
        commands_since_log = 0
        for n in range(1, self.args.events + 1):
            command = self.event()
            steps = self.change_language() if command == "language" else [command]
            for step in steps:
                if step == "refresh":
                    self.refresh()
                elif not self.driver.quit:
                    self.driver.send(step)
            # Every event is followed by a query: it both syncs and shows a hang.
            state = self.driver.answer("state", "stage") if not self.driver.quit else {}
            if self.driver.quit:
                self.check_log_and_close()
                self.start()
                continue
            if state.get("stage") != self.stage or n % 25 == 0 or len(state.get("history", [])) != len(self.history):
                self.refresh()
            commands_since_log += 1
            if commands_since_log >= 20:
                self.check_log()
                commands_since_log = 0
            if n % self.args.sample_every == 0:
                kb = self.driver.resident_kb()
                if kb is not None:
                    self.samples.append((n, kb, self.starts))
        self.check_log_and_close()

    def check_log(self):
        reply = self.driver.answer("log", "log")
        if self.driver.quit:
            return
        for line in reply.get("log", []):
            if line.startswith("Failure in"):
                raise Failed("the app's log says: " + line)

    def check_log_and_close(self):
        if not self.driver.quit:
            self.check_log()
        self.driver.close()
        self.check_stderr()

    def check_stderr(self):
        with open(self.stderr_path, errors="replace") as errors:
            text = errors.read()
        for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "Sanitizer"):
            if mark in text:
                start = text.index(mark)
                raise Failed("sanitizer report:\n" + text[max(0, start - 200):start + 3000])

    def check_growth(self):
        """Memory that keeps growing within one run of the app (the longest): the last quarter
        of its samples all above the highest of the second quarter (the first quarter is warm-up)
        by more than the allowance."""
        runs = {}
        for _, kb, start in self.samples:
            runs.setdefault(start, []).append(kb)
        longest = max(runs.values(), key=len, default=[])
        if len(longest) < 8:
            return
        quarter = len(longest) // 4
        settled = max(longest[quarter:2 * quarter])
        late = min(longest[-quarter:])
        if late - settled > self.args.growth_mb * 1024:
            raise Failed("resident memory keeps growing: from %d MB after warm-up to at least %d MB at the end"
                         % (settled // 1024, late // 1024))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--guide", required=True, help="the guide executable")
    parser.add_argument("--content", required=True, help="the guide's content folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=3000)
    parser.add_argument("--size", default="108x192", help="screen size WxH (small: software drawing costs by the pixel)")
    parser.add_argument("--timeout", type=int, default=60, help="seconds a query may take before it counts as a hang")
    parser.add_argument("--sample-every", type=int, default=50, help="events between samples of resident memory")
    parser.add_argument("--growth-mb", type=int, default=150, help="growth after warm-up that counts as a leak")
    parser.add_argument("--samples", help="write the memory samples to this file: event, kilobytes, start")
    parser.add_argument("--no-quit", action="store_true", help="never quit from the home screen: one run of the app")
    args = parser.parse_args()

    monkey = Monkey(args)
    began = time.monotonic()
    try:
        monkey.run()
        monkey.check_growth()
    except Failed as failure:
        print("monkey seed %d: FAILED after %d starts: %s" % (args.seed, monkey.starts, failure))
        try:
            monkey.check_stderr()
        except Failed as report:
            print(report)
        if monkey.driver and monkey.driver.process.poll() is None:
            monkey.driver.process.kill()
        return 1
    finally:
        shutil.rmtree(monkey.work, ignore_errors=True)
        if args.samples:
            with open(args.samples, "w") as out:
                for event, kb, start in monkey.samples:
                    out.write("%d %d %d\n" % (event, kb, start))
    peak = max((kb for _, kb, _ in monkey.samples), default=0)
    print("monkey seed %d: %d events, %d starts, %.0f s, resident memory at most %d MB"
          % (args.seed, args.events, monkey.starts, time.monotonic() - began, peak // 1024))
    return 0


if __name__ == "__main__":
    sys.exit(main())
