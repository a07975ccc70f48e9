#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy over the sources of a compile database whose path matches a
pattern, and skips a source that passed before with the same clang-tidy, the same
.clang-tidy, the same command and the same text of itself and of every header it
reads (as the compiler's preprocessor lists them). Only passes are remembered, in a
folder shared by every clone, as ccache shares compilations. The folder needs only
to be configured: nothing in it is built.

Usage: clang_tidy_cached.py BUILD_FOLDER SOURCE_PATTERN   (prints the findings; 1 if any)
The passes of the last run are also listed in BUILD_FOLDER/clang-tidy-passes.txt;
copied to scripts/clang-tidy-passes.txt and committed, they spare a fresh clone (CI)
checking again what has not changed since.
Environment: BRISOLL_TIDY_CACHE, the folder of remembered passes
             (default ~/.cache/brisoll/clang-tidy); BRISOLL_TIDY_JOBS (default: the cores).
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys


def headers_read(entry):
    """Every file the source reads, as the compiler's preprocessor lists them; None if
    it cannot."""
    arguments = shlex.split(entry["command"])
    if "-o" in arguments:
        at = arguments.index("-o")
        del arguments[at:at + 2]
    arguments = [a for a in arguments if a != "-c"] + ["-M", "-MF", "/dev/stdout"]
    run = subprocess.run(arguments, cwd=entry["directory"], capture_output=True, text=True, check=False)
    if run.returncode != 0 or ":" not in run.stdout:
        return None
    listed = run.stdout.replace("\\\n", " ").split(":", 1)[1].split()
    return [os.path.normpath(os.path.join(entry["directory"], path)) for path in listed]


class Hashes:
    def __init__(self):
        self.known = {}

    def of_file(self, path):
        if path not in self.known:
            try:
                with open(path, "rb") as f:
                    self.known[path] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                self.known[path] = "missing"
        return self.known[path]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    pattern = re.compile(sys.argv[2])
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    cache = os.environ.get("BRISOLL_TIDY_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "brisoll", "clang-tidy")
    os.makedirs(cache, exist_ok=True)
    jobs = int(os.environ.get("BRISOLL_TIDY_JOBS") or os.cpu_count() or 1)

    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if pattern.search(e["file"])]
    # clang cannot read GCC's precompiled headers; without them each source must also
    # include what it uses.
    for e in entries:
        e["command"] = re.sub(r"\s-include\s+\S*cmake_pch\.hxx|\s-Winvalid-pch", "", e["command"])
    database = os.path.join(build, "clang-tidy")
    os.makedirs(database, exist_ok=True)
    with open(os.path.join(database, "compile_commands.json"), "w") as f:
        json.dump(entries, f)
    hashes = Hashes()
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True, check=True).stdout
    settings = hashes.of_file(os.path.join(top, ".clang-tidy"))

    def key(entry):
        """None when the preprocessor cannot list what the source reads."""
        command = entry["command"]
        read = headers_read(entry)
        if not read:
            return None
        # Another clone or build folder of the same sources shares the result: paths
        # are named, and ordered, as they read inside the tree, wherever it lies.
        same = lambda text: text.replace(build, "<build>").replace(top, "<top>")
        digest = hashlib.sha256()
        for part in (version, settings, same(command), same(entry["file"])):
            digest.update(part.encode() + b"\0")
        for name, path in sorted({(same(path), path) for path in read + [entry["file"]]}):
            digest.update(name.encode() + b"\0" + hashes.of_file(path).encode() + b"\0")
        return digest.hexdigest()

    committed = set()
    try:
        with open(os.path.join(top, "scripts", "clang-tidy-passes.txt")) as f:
            committed = {line.strip() for line in f if line.strip() and not line.startswith("#")}
    except OSError:
        pass
    passes = []

    def check(entry):
        k = key(entry)
        if k and (k in committed or os.path.exists(os.path.join(cache, k))):
            passes.append(k)
            return entry["file"], True, "", True
        run = subprocess.run(["clang-tidy", "-p", database, "--quiet", entry["file"]],
                             capture_output=True, text=True, check=False)
        passed = run.returncode == 0
        if passed and k:
            open(os.path.join(cache, k), "w").close()
            passes.append(k)
        return entry["file"], passed, run.stdout + run.stderr, False

    findings, failed, remembered = set(), 0, 0
    with open(os.path.join(build, "clang-tidy.log"), "w") as log:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            for source, passed, said, known in pool.map(check, entries):
                remembered += known
                log.write(f"== {source}\n{said}")
                if not passed:
                    failed += 1
                    findings.update(l for l in said.splitlines() if re.search(r"(warning|error):", l))
                    if not any(re.search(r"(warning|error):", l) for l in said.splitlines()):
                        findings.add(f"{source}: clang-tidy failed:\n{said}")
    with open(os.path.join(build, "clang-tidy-passes.txt"), "w") as f:
        f.write("# Sources that passed clang-tidy, by the digest of all they read (scripts/clang_tidy_cached.py)\n")
        f.writelines(k + "\n" for k in sorted(passes))
    print(f"clang-tidy: {len(entries)} sources, {remembered} unchanged since they passed, {failed} with findings")
    for line in sorted(findings):
        print(line, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
