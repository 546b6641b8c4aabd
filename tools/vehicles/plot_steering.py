#!/usr/bin/python3
"""Plots the front wheels' angle against time from citydrive_steering_trace's CSV (docs/vehicles.md).

    build/tools/citydrive_steering_trace > build/steering.csv
    python3 tools/vehicles/plot_steering.py build/steering.csv docs/steering.png
"""
import csv
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main(source, target):
    with open(source, newline="") as f:
        rows = list(csv.reader(f))
    header, data = rows[0], [[float(v) for v in row] for row in rows[1:]]
    seconds = [row[0] for row in data]
    held = [row[1] for row in data]
    fig, ax = plt.subplots(figsize=(8, 4), dpi=100)
    top = max(max(row[2:]) for row in data)
    ax.fill_between(seconds, 0, [h * top * 1.05 for h in held], step="pre", color="#dde6f0",
                    label="right arrow held")
    for column, name in enumerate(header[2:], start=2):
        ax.plot(seconds, [row[column] for row in data], label="car 1 at " + name)
    ax.set_xlabel("time (s): a 0.15 s tap, then a 1.5 s hold and the release")
    ax.set_ylabel("front wheel angle (°)")
    ax.set_xlim(0, seconds[-1])
    ax.set_ylim(0, top * 1.1)
    ax.grid(True, alpha=0.3)
    ax.legend(loc="upper left", fontsize="small")
    fig.tight_layout()
    fig.savefig(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: plot_steering.py TRACE.csv OUT.png")
    main(sys.argv[1], sys.argv[2])
