#!/usr/bin/env python3
"""A whole headless training as a process: kolaris --headless with the Esc script and one
snapshot, against a process that only loads the module (targets: under 60 ms, and at most 4x
the module's loading).

    bench/headless_start.py [BUILD_BIN_DIR]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 21
LOADER = r"""
#include <dlfcn.h>
int main(int argc, char** argv) { return dlopen(argv[1], RTLD_NOW) ? 0 : 1; }
"""


def run_ms(command, env):
    start = time.perf_counter()
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000


def medians_ms(commands, env):
    """The median time of each command, the commands taking turns so that both see the machine
    in the same state (its load and clock speed change over seconds)."""
    times = [[] for _ in commands]
    for _ in range(RUNS):
        for i, command in enumerate(commands):
            times[i].append(run_ms(command, env))
    return [statistics.median(t) for t in times]


def main():
    bin_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin")
    with tempfile.TemporaryDirectory(prefix="headless_start_") as folder:
        loader = os.path.join(folder, "load_module")
        source = os.path.join(folder, "load_module.c")
        with open(source, "w") as f:
            f.write(LOADER)
        subprocess.run(["cc", "-o", loader, source, "-ldl"], check=True)
        script = os.path.join(folder, "esc.txt")
        with open(script, "w") as f:
            f.write("1 snapshot start\n2 key ESCAPE\n2.5 key ESCAPE\n")
        env = dict(os.environ, APPDATA=os.path.join(folder, "appdata"))
        os.makedirs(env["APPDATA"])
        module_command = [loader, os.path.join(bin_dir, "kol_Gapfill.so")]
        training_command = [
            os.path.join(bin_dir, "kolaris"), "--headless", "--patient", "Bench", "--start-time",
            "2026-01-05 09:00:00", "--script", script, "--snapshot-dir", os.path.join(folder, "shots")]
        # One run of each first, so neither pays for a cold page cache.
        run_ms(module_command, env)
        run_ms(training_command, env)
        module, training = medians_ms([module_command, training_command], env)
    ratio = training / module
    print(f"headless Esc run with a snapshot: {training:.1f} ms (target < 60: {'met' if training < 60 else 'MISSED'}); "
          f"loading the module alone: {module:.1f} ms; ratio {ratio:.1f} (target <= 4: {'met' if ratio <= 4 else 'MISSED'})")


if __name__ == "__main__":
    main()
