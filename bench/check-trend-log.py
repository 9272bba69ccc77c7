#!/usr/bin/env python3
"""Checks a trend log against the run that wrote it.

usage: check-trend-log.py LOG.csv TRACED_FRAMES

The log must hold one line for each frame that brought new traces, each with a time and
the fields of its header (the table's 18 measurements first, then the 16 beside them), in
time order, with no gap longer than polling allows: a missing
reply is given up after the 1.5 s without frames that start the 500 ms reply time-out, so
frames come at least every 2 s while the instrument answers.
"""
import csv
import sys
from datetime import datetime

MAX_GAP_SECONDS = 1.5 + 0.5


def main():
    path, traced = sys.argv[1], int(sys.argv[2])
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    header, lines = rows[0], rows[1:]
    assert header[0] == "Time" and header[1] == "CH1 P.P (V)" and len(header) == 35, header
    assert len(lines) == traced, f"{len(lines)} lines for {traced} traced frames"
    times = [datetime.strptime(row[0], "%Y-%m-%d %H:%M:%S.%f") for row in lines]
    assert all(len(row) == len(header) for row in lines), "a line without a field a column"
    for row in lines:
        for value in row[1:]:
            if value:
                float(value)
    gaps = [(b - a).total_seconds() for a, b in zip(times, times[1:])]
    assert min(gaps) >= 0, "time goes backwards"
    longest = max(gaps)
    span = (times[-1] - times[0]).total_seconds()
    print(f"{len(lines)} lines = {traced} traced frames over {span:.1f} s; "
          f"gaps {min(gaps):.3f} .. {longest:.3f} s (allowed {MAX_GAP_SECONDS} s), "
          f"mean {span / max(len(gaps), 1):.3f} s")
    assert longest <= MAX_GAP_SECONDS, f"a gap of {longest:.3f} s"
    print("trend log OK")


if __name__ == "__main__":
    main()
