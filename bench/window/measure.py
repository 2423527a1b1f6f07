"""Peak memory and idle CPU of quintara against the window baseline, alternating the two.

memory RUNS APP BASELINE [FLOOR]: peak resident set (ru_maxrss) of each run to its end; prints the
medians and the difference (target: at most 25 MB above the baseline), and with FLOOR (the stack
floor, StackFloor.cpp) how much of it the floor holds and what is quintara's own.
idle RUNS APP BASELINE SECONDS: each program is left 2 s to settle, then its CPU time (user +
system) over SECONDS is read from /proc and the program is stopped (target: no more than the
baseline, with 10 ms of slack for the reading itself).
animation RUNS APP APP_MARK BASELINE BASELINE_MARK: CPU time (user + system) per second of wall
time from the first output line holding the program's mark to its exit, so that start-up is left
out; quintara runs a script of page changes and flights, the baseline copies one full-window
texture every frame at the same pace (target: at most 1.5x the baseline).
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


def animation_cpu_per_second(command, mark):
    process = subprocess.Popen(shlex.split(command), stdout=subprocess.PIPE, text=True)
    for line in process.stdout:
        if mark in line:
            break
    else:
        sys.exit(f"{command} ended without printing {mark!r}")
    start_cpu, start_wall = cpu_seconds(process.pid), time.monotonic()
    for _ in process.stdout:
        pass
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - start_wall
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command} failed with status {os.waitstatus_to_exitcode(status)}")
    return (usage.ru_utime + usage.ru_stime - start_cpu) / wall, wall


def animation(runs, app, app_mark, baseline, baseline_mark):
    apps, bases = [], []
    for _ in range(runs):
        apps.append(animation_cpu_per_second(app, app_mark))
        bases.append(animation_cpu_per_second(baseline, baseline_mark))
    a = statistics.median(cpu for cpu, _ in apps)
    b = statistics.median(cpu for cpu, _ in bases)
    seconds = statistics.median(wall for _, wall in apps)
    ratio = a / b if b > 0 else float("inf")
    print(f"CPU per second of animation in the window ({seconds:.1f} s of page changes and flights): "
          f"quintara {a * 1000:.0f} ms/s, baseline (one full-window texture a frame, same pace) "
          f"{b * 1000:.0f} ms/s, {ratio:.2f}x (target <= 1.5x) {'met' if ratio <= 1.5 else 'NOT MET'}"
          f"  [runs: {', '.join(f'{x * 1000:.0f}' for x, _ in apps)} / {', '.join(f'{x * 1000:.0f}' for x, _ in bases)}]")


def main():
    kind, runs, app, baseline = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    if kind == "animation":
        animation(runs, app, baseline, sys.argv[5], sys.argv[6])
    elif kind == "memory":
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
