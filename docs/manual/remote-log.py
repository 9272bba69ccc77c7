#!/usr/bin/env python3
"""Logs the running wavetrak's measurements to CSV, one row a frame with new traces.

usage: remote-log.py [--frames N] [--output FILE.csv] [--socket PATH] [--keep-running]

Starts the active window's run, subscribes to the frame events of the control socket
($XDG_RUNTIME_DIR/wavetrak/control.sock) and, after N frames (10 unless given), stops the
run again (unless --keep-running) and ends.
Each row holds the frame's local time, its window's slot and the 18 readings in volts,
hertz and seconds; a reading the window shows as "???" is an empty cell.
Needs nothing but Python's standard library.
"""

import argparse
import csv
import json
import os
import socket
import sys


def socket_path():
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    if not runtime:
        sys.exit("remote-log.py: XDG_RUNTIME_DIR is not set")
    return os.path.join(runtime, "wavetrak", "control.sock")


class ControlSocket:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.lines = self.sock.makefile("r", encoding="utf-8", newline="\n")
        self.next_id = 1

    def request(self, cmd, **arguments):
        """Sends one request and returns its result; events that come first are kept."""
        request_id = self.next_id
        self.next_id += 1
        message = dict(arguments, id=request_id, cmd=cmd)
        self.sock.sendall((json.dumps(message) + "\n").encode("utf-8"))
        while True:
            reply = self.read()
            if reply.get("id") == request_id:
                if not reply["ok"]:
                    raise RuntimeError(f"{cmd}: {reply['error']}")
                return reply["result"]

    def read(self):
        line = self.lines.readline()
        if not line:
            raise EOFError("wavetrak closed the control socket")
        return json.loads(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--frames", type=int, default=10)
    parser.add_argument("--output", default="-")
    parser.add_argument("--socket", default=None)
    parser.add_argument("--keep-running", action="store_true")
    args = parser.parse_args()

    control = ControlSocket(args.socket or socket_path())
    control.request("run")
    control.request("subscribe", events=["frame"])
    out = sys.stdout if args.output == "-" else open(args.output, "w", newline="")
    writer = None
    logged = 0
    while logged < args.frames:
        event = control.read()
        if event.get("event") != "frame":
            continue
        readings = event["measurements"]
        if writer is None:
            writer = csv.writer(out)
            writer.writerow(["time", "slot"] + list(readings))
        values = ["" if r["value"] is None else r["value"] for r in readings.values()]
        writer.writerow([event["time"], event["slot"]] + values)
        logged += 1
    control.request("subscribe", events=[])
    if not args.keep_running:
        control.request("stop")
    if out is not sys.stdout:
        out.close()


if __name__ == "__main__":
    main()
