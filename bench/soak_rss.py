#!/usr/bin/env python3
"""Memory over a day of trainings: the host runs the automatic mode as 50 and as 500
trainings in one process each, and the growth of the peak resident size between the two is
reported (target: no growth beyond 4 MB).

    bench/soak_rss.py BUILD_BIN_DIR [LONG_RUN]
"""
import os
import subprocess
import sys
import tempfile

TARGET_MB = 4.0


def peak_rss_kb(kolaris, repeat, folder):
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "auto.txt")
    with open(script, "w") as f:
        f.write("7 key F11+ctrl\n40 key ESCAPE\n40.5 key ESCAPE\n")
    env = dict(os.environ, APPDATA=os.path.join(folder, "appdata"))
    os.makedirs(env["APPDATA"], exist_ok=True)
    with open(os.devnull, "w") as null:
        child = subprocess.Popen(
            [kolaris, "--headless", "--patient", "Soak", "--start-time", "2026-01-05 09:00:00",
             "--screen", "800x600", "--repeat", str(repeat), "--script", script],
            stdout=null, stderr=null, env=env)
        _, status, usage = os.wait4(child.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"soak_rss: kolaris --repeat {repeat} failed")
    return usage.ru_maxrss


def main():
    kolaris = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build/bin", "kolaris")
    long_run = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    with tempfile.TemporaryDirectory(prefix="soak_rss_") as folder:
        short = peak_rss_kb(kolaris, 50, os.path.join(folder, "short"))
        long = peak_rss_kb(kolaris, long_run, os.path.join(folder, "long"))
    growth_mb = (long - short) / 1024.0
    verdict = "met" if growth_mb <= TARGET_MB else "MISSED"
    print(f"peak RSS: 50 trainings {short / 1024.0:.1f} MiB, {long_run} trainings {long / 1024.0:.1f} MiB, "
          f"growth {growth_mb:.2f} MiB (target <= {TARGET_MB:.0f}: {verdict})")


if __name__ == "__main__":
    main()
