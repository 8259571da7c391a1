#!/usr/bin/env python3
"""The naming convention of .clang-tidy, over the project's own sources
beyond the tests: check-naming.py SOURCE_DIR BUILD_DIR, where BUILD_DIR holds
compile_commands.json.

clang-tidy reads one file a target that includes all the target's sources,
so that Qt's headers are parsed once a target rather than once a source.
Names two sources of a target both keep to themselves then meet; the
compiler's complaints about that are not this check's business, but no
number of them stops it. The compiler's precompiled headers are left out:
clang reads the sources' own.

clang-tidy finds the convention as it finds any configuration, in the
.clang-tidy above each file, rather than being handed it for every file:
Qt's and the standard library's headers then have none, and their tens of
thousands of names, which nobody would read, are never judged."""

import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

OWN_FOLDERS = "app|bench|display|edit|gtfs|line|linefile|osm|sim|tools|traffic"


def targets_of(source_dir, build_dir):
    own = re.compile(rf"^{re.escape(source_dir)}/({OWN_FOLDERS})/")
    targets = {}
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as commands:
        for entry in json.load(commands):
            if not own.match(entry["file"]):
                continue
            arguments = entry.get("arguments") or shlex.split(entry["command"])
            output = arguments[arguments.index("-o") + 1]
            target = re.search(r"CMakeFiles/([^/]+)\.dir/", output).group(1)
            flags = []
            skip = False
            for argument, following in zip(arguments[1:], arguments[2:] + [""]):
                if skip:
                    skip = False
                elif argument in ("-o", "-c", "-MF", "-MT"):
                    skip = True
                elif argument == "-include" and following.endswith("cmake_pch.hxx"):
                    skip = True
                elif argument not in ("-MD", "-Winvalid-pch"):
                    flags.append(argument)
            flags.append("-ferror-limit=0")
            targets.setdefault(target, (flags, []))[1].append(entry["file"])
    return own, targets


def check(source_dir, build_dir, own, target, flags, files):
    unity = os.path.join(build_dir, "naming-check", target + ".cpp")
    with open(unity, "w", encoding="utf-8") as out:
        out.writelines(f'#include "{file}"\n' for file in sorted(files))
    run = subprocess.run(
        ["clang-tidy", "--quiet", f"--header-filter={own.pattern}", unity, "--", *flags],
        capture_output=True, text=True, check=False)
    if "[readability-identifier-naming" not in run.stdout and run.returncode not in (0, 1):
        return [f"{target}: clang-tidy failed: {run.stderr.strip()}"]
    return [line for line in run.stdout.splitlines() if "[readability-identifier-naming" in line]


def main():
    source_dir, build_dir = (os.path.realpath(path) for path in sys.argv[1:3])
    own, targets = targets_of(source_dir, build_dir)
    os.makedirs(os.path.join(build_dir, "naming-check"), exist_ok=True)
    # The convention for the files that include the targets' sources.
    shutil.copyfile(os.path.join(source_dir, ".clang-tidy"), os.path.join(build_dir, "naming-check", ".clang-tidy"))
    # The targets with the most sources first, so that none is left to run
    # alone at the end.
    ordered = sorted(targets.items(), key=lambda item: -len(item[1][1]))
    # One clang-tidy a core it may run on, not a core of the machine.
    with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        found = pool.map(lambda item: check(source_dir, build_dir, own, item[0], *item[1]), ordered)
        problems = sorted({line for lines in found for line in lines})
    print("\n".join(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
