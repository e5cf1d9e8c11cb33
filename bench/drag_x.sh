#!/usr/bin/env bash
# Drag benchmark on a real X server: under a private Xvfb (1280x1024) the program on Klondike
# (build/bench/drag_table: the program with a single card and a run of 13 cards laid out once
# the first game is dealt) and a bare Qt window of ours (build/bench/bare_window: menus, a
# toolbar and a surface the table's size, in the program's window frame) each get the same
# drags from xdotool: a press, 100 pointer steps and a release, once on the single card and
# once on the run. Per 100-step drag (press and release not counted) it prints the medians of
# the program's CPU time and of the X server's (less what the server spends idle over the same
# time), each beside the bare window's CPU for the same steps in the same run, and the medians
# of their ratios, run by run. For scale it also prints the bare window with --follow, which
# repaints a card-sized area at every step.
#   bench/drag_x.sh [RUNS]   (default 5)
# The program runs from a scratch copy of the program folder, so the player's settings stay
# as they are. Installs Xvfb and the X utilities when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

[ -x build/bench/drag_table ] && [ -x build/bench/bare_window ] || scripts/setup.sh
source bench/x_session.sh
scratch_program_folder build/bench/drag_table

# Klondike without autoplay (which would play the run's ace) or the deal animation, and the
# newsletter offer answered.
printf '[Preference]\nNews_Question=N\nGame=0011\nAutoPlay=N\nDeal_Animation=N\n' \
    >"$scratch/DATA/CFG.DAT"

DISPLAY=$display python3 - "$scratch/quillbee" build/bench/bare_window "$xvfb" "$runs" <<'EOF'
import glob, os, re, signal, statistics, subprocess, sys, time

program, bare, xvfb, runs = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
STEPS = 100
STEP = {"card": (4, 2), "run": (3, 1)}   # pixels per pointer step
PACE = 0.006                             # seconds between steps: no step waits for another
ENV = dict(os.environ, QT_QPA_PLATFORM="xcb")

def cpu_ns(pid):
    # Time on the CPU of every thread of the process, in nanoseconds.
    total = 0
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total

def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30)

def drag(pid, x, y, kind):
    """Press at (x, y), move STEPS steps, release; returns (client ms, net X server ms)."""
    dx, dy = STEP[kind]
    xdotool("mousemove", x, y)
    time.sleep(0.3)
    # The X server's idle rate, over a quiet spell.
    idle_start, idle_x = time.monotonic(), cpu_ns(xvfb)
    time.sleep(0.5)
    idle_rate = (cpu_ns(xvfb) - idle_x) / (time.monotonic() - idle_start)
    xdotool("mousedown", 1)
    time.sleep(0.4)  # the press and its lift are done
    chain = []
    for k in range(1, STEPS + 1):
        chain += ["mousemove", x + dx * k, y + dy * k, "sleep", PACE]
    start, client, server = time.monotonic(), cpu_ns(pid), cpu_ns(xvfb)
    xdotool(*chain)
    time.sleep(0.3)  # the last steps are drawn
    client = cpu_ns(pid) - client
    elapsed = time.monotonic() - start
    server = cpu_ns(xvfb) - server - idle_rate * elapsed
    xdotool("mouseup", 1)
    time.sleep(1.0)  # the cards glide back
    return client / 1e6, server / 1e6

def stop(app):
    app.send_signal(signal.SIGTERM)
    try:
        app.wait(timeout=5)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()

def start_program():
    log = open(os.path.join(os.path.dirname(program), "program.log"), "w")
    app = subprocess.Popen([program], env=ENV, stdout=subprocess.PIPE, stderr=log)
    # The first activation opens the game selection: its OK (Return) deals Klondike.
    os.set_blocking(app.stdout.fileno(), False)
    deadline, text = time.monotonic() + 20, ""
    while time.monotonic() < deadline and app.poll() is None:
        try:
            text += os.read(app.stdout.fileno(), 4096).decode()
        except BlockingIOError:
            pass
        m = re.search(r"ready ((?:-?\d+ ?){8})", text)
        if m:
            return app, [int(v) for v in m.group(1).split()]
        for dialog in subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                      "Open a game"], capture_output=True, text=True,
                                     timeout=5).stdout.split():
            subprocess.run(["xdotool", "windowfocus", dialog, "key", "Return"],
                           stderr=subprocess.DEVNULL, timeout=5)
        time.sleep(0.3)
    stop(app)
    return None, None

def start_bare(frame, *options):
    app = subprocess.Popen([bare, *options, *map(str, frame)], env=ENV,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Bare window"],
                   capture_output=True, timeout=20)
    time.sleep(0.5)
    return app

WINDOWS = ("program", "bare", "follow")
results = {kind: {w: [] for w in WINDOWS} for kind in STEP}
servers = {kind: {w: [] for w in WINDOWS} for kind in STEP}
done = failed = 0
while done < runs:
    app, report = start_program()
    if app is None:
        failed += 1
        if failed > 3:
            sys.exit("the program did not report its table; see its log, program.log")
        continue
    points, frame = {"card": report[0:2], "run": report[2:4]}, report[4:8]
    time.sleep(0.5)
    measured = {}
    for window in WINDOWS:
        if window != "program":
            app = start_bare(frame, *(["--follow"] if window == "follow" else []))
        for kind in STEP:
            measured[(window, kind)] = drag(app.pid, *points[kind], kind)
        stop(app)
    for (window, kind), (client, server) in measured.items():
        results[kind][window].append(client)
        servers[kind][window].append(server)
    done += 1

def median(values):
    return statistics.median(values)

def ratio(a, b):
    return median([x / y for x, y in zip(a, b)])

print(f"runs: {runs}, {STEPS} pointer steps per drag; CPU in ms, medians; ratios are the "
      "medians of the runs' ratios")
if failed:
    print(f"note: {failed} start(s) of the program did not report its table and were repeated")
for kind, title in (("card", "card drag"), ("run", "13-card run drag")):
    r, x = results[kind], servers[kind]
    print(f"{title}:")
    print(f"  program CPU  {median(r['program']):5.1f}   bare window CPU {median(r['bare']):5.1f}"
          f"   ratio {ratio(r['program'], r['bare']):.2f}")
    print(f"  X server CPU {median(x['program']):5.1f}   bare window CPU {median(r['bare']):5.1f}"
          f"   ratio {ratio(x['program'], r['bare']):.2f}")
    print(f"  for scale: the X server for the bare window {median(x['bare']):.1f}; the bare window"
          f" repainting a card at every step {median(r['follow']):.1f} (X server "
          f"{median(x['follow']):.1f}), the program {ratio(r['program'], r['follow']):.2f} times"
          " that")
EOF
