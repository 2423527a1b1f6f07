#!/usr/bin/env python3
"""Turns the dictionary benchmark's JSON output into markdown tables of ratios."""
import json
import sys

UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
# Largest allowed ratio of SerializableDictionary's time to each baseline, per operation.
TARGETS = {"hit": {"std": 0.8, "absl": 1.3}, "miss": {"std": 0.8, "absl": 1.3},
           "insert": {"std": 0.6}, "churn": {"std": 0.5}}
OPERATIONS = ["hit", "miss", "insert", "erase", "churn", "iterate"]
KEYS = ["int32", "uint64", "uint64_low", "uint64_high", "string13"]
SIZES = [200, 2000, 500000]


def load(path):
    times, memory = {}, {}
    with open(path) as f:
        for run in json.load(f)["benchmarks"]:
            if run.get("aggregate_name", "median") != "median":
                continue
            operation, kind, keys, size = run["run_name"].split("/")[:4]
            key = (operation, kind, keys, int(size))
            if operation == "memory":
                memory[key] = run["bytes_per_entry"]
            else:
                times[key] = run["cpu_time"] * UNIT[run["time_unit"]] / int(size)
    return times, memory


def verdict(operation, ratios):
    limits = TARGETS.get(operation, {})
    if not limits:
        return ""
    return "yes" if all(ratios[base] <= limit for base, limit in limits.items()) else "**no**"


def main():
    times, memory = load(sys.argv[1])
    print("| operation | keys | size | serializable ns/op | std ns/op | absl ns/op | vs std | vs absl | target met |")
    print("|---|---|---:|---:|---:|---:|---:|---:|---|")
    for operation in OPERATIONS:
        for keys in KEYS:
            for size in SIZES:
                ns = {kind: times[(operation, kind, keys, size)] for kind in ("serializable", "std", "absl")}
                ratios = {base: ns["serializable"] / ns[base] for base in ("std", "absl")}
                print(f"| {operation} | {keys} | {size} | {ns['serializable']:.1f} | {ns['std']:.1f} | "
                      f"{ns['absl']:.1f} | {ratios['std']:.2f} | {ratios['absl']:.2f} | {verdict(operation, ratios)} |")
    print()
    print("| memory, bytes per entry | size | serializable | std | absl | vs std | vs absl |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for keys in KEYS:
        for size in SIZES:
            b = {kind: memory[("memory", kind, keys, size)] for kind in ("serializable", "std", "absl")}
            print(f"| {keys} | {size} | {b['serializable']:.1f} | {b['std']:.1f} | {b['absl']:.1f} | "
                  f"{b['serializable'] / b['std']:.2f} | {b['serializable'] / b['absl']:.2f} |")
    print()
    print("| serializable, keys differing in the upper 32 bits vs the lower | size | ratio | target met (<= 1.5) |")
    print("|---|---:|---:|---|")
    for operation in OPERATIONS:
        for size in SIZES:
            ratio = times[(operation, "serializable", "uint64_high", size)] / \
                times[(operation, "serializable", "uint64_low", size)]
            print(f"| {operation} | {size} | {ratio:.2f} | {'yes' if ratio <= 1.5 else '**no**'} |")


if __name__ == "__main__":
    main()
