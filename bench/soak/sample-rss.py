#!/usr/bin/env python3
"""Runs a command and notes its resident set size (KB) each time it logs "info: RESET!".

    sample-rss.py OUT COMMAND [ARGS...]

The command's output goes on to standard output; its exit status is this script's."""
import subprocess
import sys

out, command = sys.argv[1], sys.argv[2:]
process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, errors="replace")


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


with open(out, "w") as samples:
    for line in process.stdout:
        if line.rstrip("\n") == "info: RESET!":
            samples.write(f"{rss_kb(process.pid)}\n")
        sys.stdout.write(line)
sys.exit(process.wait())
