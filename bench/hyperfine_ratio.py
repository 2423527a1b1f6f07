#!/usr/bin/env python3
"""Prints quintara's mean time over the baseline's from a hyperfine JSON export, against 1.3x.
When the export also holds a run named "stack floor", prints how much of the difference it takes.

Usage: hyperfine_ratio.py TIMES.json "WHAT IS MEASURED"
"""
import json
import sys

TARGET = 1.30

results = {r["command"]: r["mean"] for r in json.load(open(sys.argv[1]))["results"]}
ratio = results["quintara"] / results["baseline"]
verdict = "met" if ratio <= TARGET else "NOT MET"
print(f"{sys.argv[2]} (quintara / baseline): {results['quintara'] * 1000:.1f} ms / "
      f"{results['baseline'] * 1000:.1f} ms = {ratio:.2f}x (target <= {TARGET:.2f}x) {verdict}")
if "stack floor" in results:
    floor = results["stack floor"]
    print(f"  of which the libraries quintara starts and one frame of each way it draws (stack floor "
          f"{floor * 1000:.1f} ms = {floor / results['baseline']:.2f}x): {(floor - results['baseline']) * 1000:+.1f} ms; "
          f"quintara's own: {(results['quintara'] - floor) * 1000:+.1f} ms")
