"""Peak memory and idle CPU of quintara against the window baseline, alternating the two.

memory RUNS APP BASELINE [FLOOR]: peak resident set (ru_maxrss) of each run to its end; prints the
medians and the difference (target: at most 25 MB above the baseline), and with FLOOR (the stack
floor, StackFloor.cpp) how much of it the floor holds and what is quintara's own.
idle RUNS APP BASELINE SECONDS: each program is left 2 s to settle, then its CPU time (user +
system) over SECONDS is read from /proc and the program is stopped (target: no more than the
baseline, with 10 ms of slack for the reading itself).
"""
import os
import shlex
import signal
import statistics
import subprocess
import sys
import time


def peak_rss_mb(command):
    process = subprocess.Popen(shlex.split(command), stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{command} failed with status {process.returncode}")
    return usage.ru_maxrss / 1024.0


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_cpu(command, seconds):
    process = subprocess.Popen(shlex.split(command), stdout=subprocess.DEVNULL)
    time.sleep(2.0)
    if process.poll() is not None:
        sys.exit(f"{command} ended before the idle measurement")
    start = cpu_seconds(process.pid)
    time.sleep(seconds)
    used = cpu_seconds(process.pid) - start
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    return used


def main():
    kind, runs, app, baseline = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    if kind == "memory":
        floor = sys.argv[5] if len(sys.argv) > 5 else None
        apps, bases, floors = [], [], []
        for _ in range(runs):
            apps.append(peak_rss_mb(app))
            bases.append(peak_rss_mb(baseline))
            if floor:
                floors.append(peak_rss_mb(floor))
        a, b = statistics.median(apps), statistics.median(bases)
        print(f"peak memory after the whole walkthrough in the window: quintara {a:.1f} MB, "
              f"baseline {b:.1f} MB, {a - b:+.1f} MB (target <= +25 MB) {'met' if a - b <= 25 else 'NOT MET'}"
              f"  [runs: {', '.join(f'{x:.0f}' for x in apps)} / {', '.join(f'{x:.0f}' for x in bases)}]")
        if floor:
            f = statistics.median(floors)
            print(f"  of which the libraries quintara starts and one frame of each way it draws (stack floor "
                  f"{f:.1f} MB): {f - b:+.1f} MB; quintara's own: {a - f:+.1f} MB")
    else:
        seconds = float(sys.argv[5])
        a, b = idle_cpu(app, seconds), idle_cpu(baseline, seconds)
        print(f"idle CPU over {seconds:.0f} s of a static page in the window: quintara {a * 1000:.0f} ms, "
              f"baseline {b * 1000:.0f} ms (target: no more, 10 ms slack) {'met' if a <= b + 0.010 else 'NOT MET'}")


main()
