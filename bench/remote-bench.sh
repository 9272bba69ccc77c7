#!/bin/sh
# The running program's CPU with five subscribers to its frame events against none, side by
# side: one wavetrak --demo under Xvfb, measured in turns of SECONDS (20 unless given)
# without clients and with five clients that subscribe to every frame and link event and
# read them, ROUNDS times (3 unless given). Only the program's own CPU time is counted.
#   bench/remote-bench.sh [--cpu N] [BUILD_DIR [SECONDS [ROUNDS]]]   (default build/default)
# --cpu N runs everything on CPU N alone (see wavetrak-bench.sh for why that steadies it).
set -eu
pin=""
if [ "${1:-}" = "--cpu" ]; then
    [ -n "${2:-}" ] || { echo "--cpu needs a CPU number" >&2; exit 2; }
    pin="taskset -c $2"
    shift 2
fi
build=${1:-build/default}
seconds=${2:-20}
rounds=${3:-3}
program="$build/bin/wavetrak"
[ -x "$program" ] || { echo "build $program first (cmake --build $build --target wavetrak kx2600-sim)" >&2; exit 1; }
work=$(mktemp -d)
mkdir -m 700 "$work/run"
# Folders of its own, so the user's settings, session and running program are left alone.
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    setsid $pin xvfb-run -a -s "-screen 0 1280x1024x24" "$program" --demo --data-dir "$work/data" \
    --quit-after 3600 >"$work/wavetrak.log" 2>&1 &
session=$!
trap 'kill -TERM -$session 2>/dev/null; wait $session 2>/dev/null; rm -rf "$work"' EXIT
$pin python3 - "$work/run/wavetrak/control.sock" "$session" "$seconds" "$rounds" <<'PY'
import json, os, select, socket, subprocess, sys, time

path, session, seconds, rounds = sys.argv[1], sys.argv[2], float(sys.argv[3]), int(sys.argv[4])
deadline = time.time() + 60
while not os.path.exists(path):
    if time.time() > deadline:
        sys.exit("no control socket")
    time.sleep(0.2)
pid = int(subprocess.run(["pgrep", "-s", session, "-x", "wavetrak"], capture_output=True,
                         text=True).stdout.split()[0])
tick = os.sysconf("SC_CLK_TCK")

def cpu_seconds():
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / tick

def ask(sock, line):
    sock.sendall(line.encode() + b"\n")
    reply = b""
    while not reply.endswith(b"\n"):
        reply += sock.recv(65536)
    return reply

probe = socket.socket(socket.AF_UNIX)
probe.connect(path)
while b'"running":true' not in ask(probe, '{"id":1,"cmd":"windows"}'):
    time.sleep(0.5)
probe.close()
time.sleep(3)  # past the first frames' start-up work

def measure(clients):
    socks = []
    for _ in range(clients):
        s = socket.socket(socket.AF_UNIX)
        s.connect(path)
        ask(s, '{"id":1,"cmd":"subscribe","events":["frame","link"]}')
        socks.append(s)
    events = 0
    start_cpu, start = cpu_seconds(), time.time()
    while time.time() - start < seconds:
        ready, _, _ = select.select(socks, [], [], 0.2) if socks else (time.sleep(0.2), [], [])
        for s in ready or []:
            events += s.recv(65536).count(b"\n")
    used = cpu_seconds() - start_cpu
    elapsed = time.time() - start
    for s in socks:
        s.close()
    time.sleep(1)
    return 100 * used / elapsed, events / elapsed

none, five = [], []
for _ in range(rounds):
    none.append(measure(0)[0])
    cpu, rate = measure(5)
    five.append(cpu)
    print(f"round: none {none[-1]:.2f} %  five subscribers {cpu:.2f} %  ({rate:.1f} events/s read)")
mean = lambda xs: sum(xs) / len(xs)
print(f"wavetrak CPU, no subscriber:     {mean(none):.2f} % of a core")
print(f"wavetrak CPU, five subscribers:  {mean(five):.2f} % of a core")
print(f"difference:                      {mean(five) - mean(none):+.2f} % of a core")
PY
