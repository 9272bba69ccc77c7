#!/usr/bin/env python3
"""The running wavetrak --demo (under xvfb-run) driven by automation clients.

usage: remote-clients.py CASE WAVETRAK WAVETRAK-CLI EXAMPLE
CASE: control, scpi, scpi_setting, no_scpi, no_runtime, example.  Prints "PASS: CASE" at the end.
"""

import base64
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

CASE, WAVETRAK, CLI, EXAMPLE = sys.argv[1:5]
WAIT = 60  # seconds any one step may take before the test gives up on it


def fail(text):
    print(f"FAIL: {CASE}: {text}")
    sys.exit(1)


def check(condition, text):
    if not condition:
        fail(text)


def free_port():
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


class Program:
    """wavetrak --demo in a folder of its own, with its own runtime folder."""

    def __init__(self, arguments=(), settings=None, stale_socket=False):
        self.work = tempfile.mkdtemp(prefix="wavetrak-remote-")
        self.runtime = os.path.join(self.work, "run")
        os.mkdir(self.runtime, 0o700)
        if stale_socket:  # left by a run that ended without removing it
            os.mkdir(os.path.join(self.runtime, "wavetrak"), 0o755)
            stale = socket.socket(socket.AF_UNIX)
            stale.bind(os.path.join(self.runtime, "wavetrak", "control.sock"))
            stale.close()
        data = os.path.join(self.work, "data")
        os.mkdir(data)
        if settings:
            with open(os.path.join(data, "KX2600.ini"), "w") as f:
                f.write(settings)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                        XDG_DATA_HOME=os.path.join(self.work, "share"))
        self.env.pop("QT_QPA_PLATFORM", None)
        self.log = open(os.path.join(self.work, "wavetrak.log"), "w")
        self.process = subprocess.Popen(
            ["xvfb-run", "-a", "-s", "-screen 0 1280x800x24", WAVETRAK, "--demo",
             "--data-dir", data, "--quit-after", "600", *arguments],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        self.socket = os.path.join(self.runtime, "wavetrak", "control.sock")
        deadline = time.time() + WAIT
        while not self.answers():
            if self.process.poll() is not None or time.time() > deadline:
                self.show_log()
                fail("the control socket did not appear")
            time.sleep(0.2)

    def answers(self):
        try:
            probe = socket.socket(socket.AF_UNIX)
            probe.connect(self.socket)
            probe.close()
            return True
        except OSError:
            return False

    def pid(self):
        """The wavetrak process under xvfb-run."""
        out = subprocess.run(["pgrep", "-s", str(self.process.pid), "-x", "wavetrak"],
                             capture_output=True, text=True).stdout.split()
        check(out, "no wavetrak process")
        return int(out[0])

    def show_log(self):
        self.log.flush()
        with open(self.log.name) as f:
            print(f.read())

    def end(self):
        try:
            os.killpg(self.process.pid, 15)
        except ProcessLookupError:
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, 9)
        shutil.rmtree(self.work, ignore_errors=True)


class Client:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(WAIT)
        self.sock.connect(path)
        self.buffer = b""
        self.next_id = 1

    def send_line(self, text):
        self.sock.sendall(text.encode() + b"\n")

    def read(self, timeout=WAIT):
        self.sock.settimeout(timeout)
        while b"\n" not in self.buffer:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise EOFError
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return json.loads(line)

    def ask(self, cmd, **arguments):
        """The reply to one request; frame and link events before it are skipped."""
        request_id = self.next_id
        self.next_id += 1
        self.send_line(json.dumps(dict(arguments, id=request_id, cmd=cmd)))
        while True:
            reply = self.read()
            if "event" not in reply:
                check(reply.get("id") == request_id, f"reply to another request: {reply}")
                return reply

    def result(self, cmd, **arguments):
        reply = self.ask(cmd, **arguments)
        check(reply["ok"], f"{cmd} {arguments}: {reply}")
        return reply["result"]

    def close(self):
        self.sock.close()


def wait_until(what, condition):
    deadline = time.time() + WAIT
    while not condition():
        if time.time() > deadline:
            fail(f"gave up waiting for {what}")
        time.sleep(0.2)


def running(client):
    return any(w["running"] for w in client.result("windows"))


def check_commands(program, client):
    windows = client.result("windows")
    check(windows[0]["slot"] == 0 and windows[0]["caption"] == "Wavetrak - 1", windows)
    info = client.result("info")
    check("TimeBase" in info and "CFREQCH1" in info and "C1A" in info, info)
    readings = client.result("measurements", slot=0)
    check(len(readings) == 18, readings)
    check(900 < readings["CFREQCH1"]["value"] < 1100, readings["CFREQCH1"])  # a 1 kHz sine
    csv = client.result("frame", format="csv")["csv"]
    check(len(csv.strip().splitlines()) == 501, "the CSV holds a header and 500 points")
    dso = base64.b64decode(client.result("frame", format="dso")["dso"])
    check(len(dso) == 18120, f"the frame record is {len(dso)} bytes")
    png = base64.b64decode(client.result("picture", scale=2)["png"])
    check(png[:8] == b"\x89PNG\r\n\x1a\n", "the picture is a PNG")
    check(struct.unpack(">II", png[16:24]) == (648, 508), "scale 2 doubles 324 x 254")
    saved = os.path.join(program.work, "saved.DSO")
    client.result("save", path=saved)
    check(os.path.getsize(saved) == 18120, "save wrote the frame")
    check(os.path.exists(os.path.join(program.work, "saved.TXT")), "save wrote the notes")
    refused = client.ask("save", path=os.path.join(program.work, "no", "such", "x.DSO"))
    check(not refused["ok"] and "x.DSO" in refused["error"], refused)
    client.result("send", code=1013, values=[1])
    spectrum = client.result("spectrum", channel="1")
    check(900 < spectrum["peak"]["frequency"] < 1100, f"the sine's line: {spectrum['peak']}")
    # Over the frames the window has kept since its run began: the first may still come.
    wait_until("kept frames", lambda: client.result("stats")["frames"] > 0)
    check(client.result("stats")["columns"][0]["count"] > 0, "the statistics count frames")
    refused = client.ask("setup")
    check(refused["error"] == '"Setup Para." is not available now', f"setup while running: {refused}")


def check_events(client):
    check(client.result("subscribe", events=["frame", "link"]) == {"events": ["frame", "link"]},
          "subscribed")
    frames = 0
    while frames < 3:
        event = client.read()
        if event.get("event") == "frame":
            check(event["slot"] == 0 and len(event["measurements"]) == 18, event)
            check(event["time"][:2] == "20", event["time"])
            frames += 1
    client.result("stop")
    check(not running(client), "stop ended the run")
    # Nothing may come now; the frames of a stopped window bring no new traces.
    try:
        event = client.read(timeout=3)
        fail(f"an event after stop: {event}")
    except socket.timeout:
        pass
    # A window that is stopped may be set up and capture the instrument's picture; the
    # buttons refuse while their transfer goes on, so each is asked until it takes it.
    wait_until("a capture", lambda: client.ask("capture")["ok"])
    wait_until("a setup", lambda: client.ask("setup")["ok"])
    wait_until("the run again", lambda: client.ask("run")["ok"] and running(client))
    while client.read().get("event") != "frame":
        pass
    client.result("subscribe", events=[])


def check_bad_requests(client):
    client.send_line("this is no json")
    reply = client.read()
    check(not reply["ok"] and reply["error"].startswith("not JSON"), reply)
    reply = client.ask("fly")
    check(not reply["ok"] and reply["error"] == 'unknown command "fly"', reply)
    check(client.result("windows"), "the connection goes on after errors")


def descriptors(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def check_many_clients(program):
    clients = [Client(program.socket) for _ in range(20)]
    for c in clients:
        c.send_line('{"id": 1, "cmd": "windows"}')
    for c in clients:
        check(c.read()["ok"], "each of twenty clients is served")
    for c in clients:
        c.close()


def check_vanishing_clients(program, client):
    pid = program.pid()
    before = descriptors(pid)
    for _ in range(20):
        c = Client(program.socket)
        c.sock.sendall(b'{"id": 1, "cmd": "wind')
        c.close()
    client.result("windows")
    wait_until("the vanished clients' sockets to close", lambda: descriptors(pid) <= before)


def check_stalled_subscriber(program, client):
    stalled = Client(program.socket)
    stalled.send_line('{"id": 1, "cmd": "subscribe", "events": ["frame"]}')
    # Far more than the queue may hold: none of it is read.
    request = b'{"cmd": "frame", "format": "dso"}\n'
    stalled.sock.setblocking(False)
    sent = 0
    try:
        for _ in range(400):
            sent += stalled.sock.send(request)
    except (BlockingIOError, BrokenPipeError, ConnectionResetError):
        pass
    # Another client is served meanwhile.
    for _ in range(20):
        client.result("windows")
    # The stalled one is dropped: what it finally reads ends well short of 400 replies.
    stalled.sock.setblocking(True)
    stalled.sock.settimeout(WAIT)
    got = 0
    try:
        while True:
            chunk = stalled.sock.recv(1 << 16)
            if not chunk:
                break
            got += len(chunk)
    except ConnectionResetError:
        pass
    check(got < 400 * 24000, f"the stalled client read {got} bytes, it was never dropped")
    client.result("windows")


def check_endless_line(program, client):
    endless = Client(program.socket)
    piece = b"x" * (1 << 16)
    dropped = False
    try:
        for _ in range(64):  # 4 MB without an end of line
            endless.sock.sendall(piece)
        dropped = endless.sock.recv(1) == b""
    except (BrokenPipeError, ConnectionResetError):
        dropped = True
    check(dropped, "a line past 1 MB drops its client")
    client.result("windows")


def check_cli(program):
    env = program.env
    out = subprocess.run([CLI, "remote", "windows"], env=env, capture_output=True, text=True,
                         timeout=WAIT)
    check(out.returncode == 0 and json.loads(out.stdout)[0]["slot"] == 0, out)
    out = subprocess.run([CLI, "remote", "measurements", "slot=0"], env=env, capture_output=True,
                         text=True, timeout=WAIT)
    check(out.returncode == 0 and "CFREQCH1" in json.loads(out.stdout), out)
    out = subprocess.run([CLI, "remote", "info", "slot=5"], env=env, capture_output=True,
                         text=True, timeout=WAIT)
    check(out.returncode == 1 and "no scope window in slot 5" in out.stderr, out)


def listening_ports(pid):
    """The TCP ports the process listens on, with their addresses."""
    inodes = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[8:-1])
    found = []
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as f:
            for row in f.readlines()[1:]:
                fields = row.split()
                if fields[3] == "0A" and fields[9] in inodes:
                    address, port = fields[1].split(":")
                    found.append((address, int(port, 16)))
    return found


def check_scpi_port(program, port):
    check(listening_ports(program.pid()) == [("0100007F", port)],
          f"SCPI listens on 127.0.0.1:{port} alone: {listening_ports(program.pid())}")


def pyvisa_session(port):
    import pyvisa

    manager = pyvisa.ResourceManager("@py")
    scope = manager.open_resource(f"TCPIP0::127.0.0.1::{port}::SOCKET", read_termination="\n",
                                  write_termination="\n", timeout=WAIT * 1000)
    check(scope.query("*IDN?").startswith("Wavetrak,KX2600 companion,0,"), "*IDN?")
    check(900 < float(scope.query(":MEASure:FREQuency? CHANnel1")) < 1100, "CH1 frequency")
    check(float(scope.query(":MEAS:VPP? CHAN2")) > 0, "CH2 peak to peak")
    volts = [float(v) for v in scope.query(":WAVeform:DATA? CHANnel1").split(",")]
    check(len(volts) == 500 and max(volts) > 1, "500 volts of CH1")
    scope.write(":MEAS:BOGUS? CHAN1")
    scope.write(":MEAS:FREQ?")
    check(scope.query("SYST:ERR?") == '-113,"Undefined header"', "undefined header queued")
    check(scope.query("syst:err?") == '-109,"Missing parameter"', "missing parameter queued")
    check(scope.query(":SYSTem:ERRor?") == '0,"No error"', "the queue is empty")
    scope.write(":STOP")
    check(scope.query("*OPC?") == "1", "*OPC?")
    scope.write(":RUN")
    scope.write("*CLS")
    scope.close()
    manager.close()


def main():
    if CASE == "control":
        program = Program(stale_socket=True)
        try:
            client = Client(program.socket)
            wait_until("the demo to run", lambda: running(client))
            check_commands(program, client)
            check_bad_requests(client)
            check_events(client)
            check_many_clients(program)
            check_vanishing_clients(program, client)
            check_stalled_subscriber(program, client)
            check_endless_line(program, client)
            check_cli(program)
            check(oct(os.stat(os.path.dirname(program.socket)).st_mode & 0o777) == "0o700",
                  "the socket's folder is its user's alone")
        except BaseException:
            program.show_log()
            raise
        finally:
            program.end()
    elif CASE in ("scpi", "scpi_setting"):
        port = free_port()
        if CASE == "scpi":
            program = Program(["--scpi", str(port)])
        else:
            program = Program(settings=f"[History]\nFrames=10\nSCPI Port={port}\n")
        try:
            wait_until("the demo to run", lambda: running(Client(program.socket)))
            check_scpi_port(program, port)
            pyvisa_session(port)
        except BaseException:
            program.show_log()
            raise
        finally:
            program.end()
    elif CASE == "no_runtime":
        env = dict(os.environ)
        env.pop("XDG_RUNTIME_DIR", None)
        work = tempfile.mkdtemp(prefix="wavetrak-remote-")
        try:
            done = subprocess.run(["xvfb-run", "-a", WAVETRAK, "--demo", "--data-dir", work,
                                   "--quit-after", "3"], env=env, capture_output=True,
                                  text=True, timeout=WAIT * 2)
            lines = [l for l in done.stderr.splitlines() if "control socket" in l]
            check(lines == ["wavetrak: XDG_RUNTIME_DIR is not set, so there is no control socket"],
                  done.stderr)
            check(done.returncode == 0, done)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    elif CASE == "no_scpi":
        program = Program()
        try:
            wait_until("the demo to run", lambda: running(Client(program.socket)))
            check(listening_ports(program.pid()) == [], "no TCP port without --scpi")
        finally:
            program.end()
    elif CASE == "example":
        program = Program()
        try:
            wait_until("the demo to run", lambda: running(Client(program.socket)))
            out = os.path.join(program.work, "log.csv")
            done = subprocess.run([sys.executable, EXAMPLE, "--frames", "4", "--output", out],
                                  env=program.env, capture_output=True, text=True, timeout=WAIT)
            check(done.returncode == 0, done)
            with open(out) as f:
                rows = f.read().splitlines()
            check(len(rows) == 5 and rows[0].startswith("time,slot,CPPCH1"), rows)
            check(900 < float(rows[1].split(",")[5]) < 1100, rows[1])  # CFREQCH1
            check(not running(Client(program.socket)), "the example stops the run at its end")
            # The manual shows the script that is installed.
            import html, re
            manual = os.path.join(os.path.dirname(EXAMPLE), "automation.html")
            with open(manual) as f:
                page = f.read()
            shown = re.search(r'<h2 id="python">.*?<pre>(.*?)</pre>', page, re.S).group(1)
            with open(EXAMPLE) as f:
                check(html.unescape(shown) == f.read().rstrip("\n"), "the manual's example is the file")
        finally:
            program.end()
    else:
        fail("unknown case")
    print(f"PASS: {CASE}")


main()
