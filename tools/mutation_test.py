#!/usr/bin/env python3
"""Damages one shipped data file or saved record per case and checks that the game copes.

Each case copies the resources folder and a fresh data folder (made by one headless start-up run)
into a temporary folder, applies one seeded mutation to one file (see tools/mutations.py) and runs
the game headless on the copy twice: through start-up to the menu, and straight into a level. A
case fails when a run dies by a signal, hangs past the timeout, exits with a code other than 0 or
1, or exits 1 or logs an error without naming the damaged file anywhere in its warnings and errors
(its resource path or file name; a message that gives only the path inside the file's kind folder,
such as a rig atlas named 'Enemies/Hugger_World1', is counted apart as "named only in part").

    python3 tools/mutation_test.py                      # 2000 cases, seed 1
    python3 tools/mutation_test.py --seed 1 --case 417 --keep /tmp/cases   # one case, kept

Only the temporary folder (and --keep DIR) is written; the tool exits 1 when a case failed.
"""
import argparse
import collections
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mutations  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Records are few beside the resources but hold what the player has: give them a fair share.
RECORD_SHARE = 0.25
LEVEL_FILE = re.compile(r"^(Standard|Bombs|Kunais)/Level(\d+)_(\d+)\.json$")
SANITIZER_EXIT = {86: "sanitizer report (ASan)", 87: "sanitizer report (UBSan)"}


def parse_args():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--cases", type=int, default=2000, help="number of cases (default 2000)")
    p.add_argument("--seed", type=int, default=1, help="seed of the whole run (default 1)")
    p.add_argument("--case", type=int, action="append", help="run only this case number (repeatable)")
    p.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1), help="cases run at once")
    p.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "tarvek"))
    p.add_argument("--resources", default=os.path.join(ROOT, "resources"))
    p.add_argument("--keep", help="folder to keep failing cases in (files, output, commands)")
    p.add_argument("--timeout", type=float, default=30.0, help="seconds before a run counts as hung")
    p.add_argument("--memory-mb", type=int, default=1536,
                   help="address-space limit per run (0: none; ignored for sanitizer builds)")
    return p.parse_args()


def is_sanitizer_build(binary):
    with open(binary, "rb") as f:
        data = f.read()
    # The runtimes reserve far more address space than a limit would allow.
    return b"__asan_init" in data or b"__ubsan_handle" in data or b"__tsan_init" in data


class Runner:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.sanitized = is_sanitizer_build(args.binary)
        self.env = dict(os.environ)
        # Sanitizer reports get exit codes of their own, told apart from the game's exit 1.
        self.env["ASAN_OPTIONS"] = "exitcode=86:" + os.environ.get("ASAN_OPTIONS", "")
        self.env["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1:exitcode=87:" + \
            os.environ.get("UBSAN_OPTIONS", "")

    def limit_memory(self):
        limit = self.args.memory_mb << 20
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    def run(self, argv, output_path):
        with open(output_path, "wb") as out:
            proc = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                    env=self.env, start_new_session=True,
                                    preexec_fn=None if self.sanitized or not self.args.memory_mb else self.limit_memory)
            try:
                return proc.wait(timeout=self.args.timeout)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
                return None


def game_files(resources, data):
    files = [("resources", rel) for rel in sorted(
        os.path.relpath(os.path.join(d, f), resources) for d, _, fs in os.walk(resources) for f in fs)]
    return files, [("data", name) for name in sorted(os.listdir(data))]


def make_fresh_data(runner, work):
    data = os.path.join(work, "fresh-data")
    log = os.path.join(work, "fresh-data.log")
    code = runner.run([runner.args.binary, "--headless", "--data-dir", data, "--resources", runner.args.resources,
                       "--seconds", "3"], log)
    names = os.listdir(data) if os.path.isdir(data) else []
    if code != 0 or not names:
        # The temporary folder goes when the tool ends: the run's last words are shown here.
        tail = "\n".join(read_output(log).splitlines()[-20:])
        sys.exit(f"the start-up run that makes the fresh data folder failed (exit {code}):\n{tail}")
    return data


def level_shape(rel, rng):
    """The mode and level a level run opens: the damaged level itself, else a Standard level."""
    m = LEVEL_FILE.match(rel)
    if m:
        return m.group(1), (int(m.group(2)) - 1) * 3 + int(m.group(3))
    return "Standard", rng.randint(1, 9)


def names_of(area, rel):
    """How a message names the file: its resource path (with or without its extension) or file name; and
    the shorter ways that only hint at it (the path inside its kind's folder, the bare stem)."""
    names = {rel, os.path.basename(rel)}
    stem = os.path.splitext(rel)[0] if area == "resources" else rel
    names.add(stem)
    parts = stem.split("/")
    hints = {"/".join(parts[i:]) for i in range(1, len(parts))}
    return names, hints


def read_output(path, limit=64 << 20):
    size = os.path.getsize(path)
    with open(path, "rb") as f:
        if size <= limit:
            return f.read().decode(errors="replace")
        head = f.read(limit // 2)
        f.seek(size - limit // 2)
        return (head + f.read()).decode(errors="replace")


def shorten(line, limit=400):
    """A message line for the table: long runs of one character (a huge string) shown by count."""
    line = re.sub(r"(.)\1{19,}", lambda m: f"{m.group(1)}...({len(m.group(0))} times)", line)
    return line if len(line) <= limit else line[:limit] + "..."


def crash_site(messages):
    """Where a sanitizer stopped the run: its summary and the first frame in the game's code."""
    summary = next((line for line in messages if line.startswith("SUMMARY:")), "")
    frame = next((line.strip() for line in messages if re.match(r"\s*#\d+ .* in .*src/", line)
                  and "libsanitizer" not in line), "")
    runtime = next((line for line in messages if "runtime error:" in line), "")
    return " | ".join(part for part in (runtime or summary, frame) if part)


def judge(code, output, names):
    """(verdict, detail): verdict is None for a pass."""
    messages = [line for line in output.splitlines() if not line.startswith("[info]")]
    last = shorten(crash_site(messages) or next((line for line in reversed(messages) if line.strip()), ""))
    if code is None:
        return "timeout", last
    if code < 0:
        return "signal " + signal.Signals(-code).name, last
    if code in SANITIZER_EXIT or "runtime error:" in output:
        return SANITIZER_EXIT.get(code, "sanitizer report (UBSan)"), last
    if code not in (0, 1):
        return f"exit code {code}", last
    errors = [line for line in messages if not line.startswith("[warning]")]
    full, hints = names
    if (code == 1 or errors) and not any(name in line for line in messages for name in full):
        hinted = any(hint in line for line in messages for hint in hints)
        return "file named only in part" if hinted else "file not named", shorten(errors[0]) if errors else last
    return None, ""


class Case:
    def __init__(self, number, seed, regular, records):
        rng = random.Random(f"{seed}:{number}")
        self.number = number
        pool = records if rng.random() < RECORD_SHARE else regular
        self.area, self.rel = rng.choice(pool)
        self.rng = rng
        self.mode, self.level = level_shape(self.rel, rng)
        self.kind = self.what = ""
        self.failures = []  # (shape, verdict, detail, command)

    def mutate(self, original):
        password = mutations.record_password(self.rel) if self.area == "data" else None
        if password:
            out, self.kind, self.what = mutations.mutate_record(original, password, self.rng)
        else:
            out, self.kind, self.what = mutations.mutate_plain(original, self.rng)
        return out


def run_case(case, runner, fresh_data):
    args = runner.args
    folder = os.path.join(runner.work, f"case-{case.number}")
    resources = os.path.join(folder, "resources")
    shutil.copytree(args.resources, resources, symlinks=True)
    shutil.copytree(fresh_data, os.path.join(folder, "data"))
    target = os.path.join(resources if case.area == "resources" else os.path.join(folder, "data"), case.rel)
    with open(target, "rb") as f:
        damaged = case.mutate(f.read())
    with open(target, "wb") as f:
        f.write(damaged)
    shapes = {
        "start-up": ["--seconds", "3"],
        "level": ["--mode", case.mode, "--level", str(case.level), "--seconds", "3"],
    }
    names = names_of(case.area, case.rel)
    for shape, extra in shapes.items():
        data = os.path.join(folder, f"data-{shape}")
        shutil.copytree(os.path.join(folder, "data"), data)
        argv = [args.binary, "--headless", "--resources", resources, "--data-dir", data] + extra
        output = os.path.join(folder, f"output-{shape}.txt")
        verdict, detail = judge(runner.run(argv, output), read_output(output), names)
        if verdict:
            case.failures.append((shape, verdict, detail, argv))
    keep(case, folder, runner)
    return case


def keep(case, folder, runner):
    if case.failures and runner.args.keep:
        kept = os.path.join(runner.args.keep, f"case-{case.number}")
        shutil.rmtree(kept, ignore_errors=True)
        shutil.move(folder, kept)
        with open(os.path.join(kept, "README.txt"), "w") as f:
            f.write(f"case {case.number}: {case.area}/{case.rel}: {case.kind}: {case.what}\n")
            for shape, verdict, detail, argv in case.failures:
                # The data folder of a run is changed by it: each command starts from a new copy.
                cmd = " ".join(argv).replace(folder, kept)
                data = os.path.join(kept, f"data-{shape}")
                f.write(f"\n{shape}: {verdict}\n  {detail}\n  rm -rf {data} && cp -r {kept}/data {data} && {cmd}\n")
    else:
        shutil.rmtree(folder, ignore_errors=True)


def report(cases, args):
    failed = [c for c in cases if c.failures]
    print(f"\nmutation test: binary {args.binary}, seed {args.seed}")
    print(f"{'cases':<34}{len(cases):>6}")
    print(f"{'passed':<34}{len(cases) - len(failed):>6}")
    print(f"{'failed':<34}{len(failed):>6}")
    by_verdict = collections.Counter(v for c in failed for v in {f[1] for f in c.failures})
    for verdict, count in by_verdict.most_common():
        print(f"  {verdict:<32}{count:>6}")
    by_mutation = collections.Counter(c.kind for c in cases)
    failed_by_mutation = collections.Counter(c.kind for c in failed)
    print(f"\n{'mutation':<22}{'cases':>7}{'failed':>8}")
    for kind in sorted(by_mutation):
        print(f"{kind:<22}{by_mutation[kind]:>7}{failed_by_mutation[kind]:>8}")
    if failed:
        print("\nfailing cases:")
    for c in failed:
        print(f"case {c.number}: {c.area}/{c.rel}: {c.kind}: {c.what}")
        for shape, verdict, detail, _ in c.failures:
            print(f"    {shape}: {verdict}: {detail}")
        print(f"    reproduce: python3 tools/mutation_test.py --seed {args.seed} --case {c.number} "
              f"--binary {args.binary} --keep {args.keep or '/tmp/tarvek-mutation-cases'}")
    return 1 if failed else 0


def main():
    args = parse_args()
    args.binary = os.path.abspath(args.binary)
    args.resources = os.path.abspath(args.resources)
    if args.keep:
        args.keep = os.path.abspath(args.keep)
        os.makedirs(args.keep, exist_ok=True)
    work = tempfile.mkdtemp(prefix="tarvek-mutation-")
    try:
        runner = Runner(args, work)
        fresh_data = make_fresh_data(runner, work)
        regular, records = game_files(args.resources, fresh_data)
        numbers = args.case or range(1, args.cases + 1)
        cases = [Case(n, args.seed, regular, records) for n in numbers]
        done = [0]
        lock = threading.Lock()

        def one(case):
            result = run_case(case, runner, fresh_data)
            with lock:
                done[0] += 1
                if done[0] % 100 == 0:
                    print(f"{done[0]} / {len(cases)} cases", file=sys.stderr, flush=True)
            return result

        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            results = list(pool.map(one, cases))
        return report(results, args)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
