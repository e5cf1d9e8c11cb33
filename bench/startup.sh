#!/usr/bin/env bash
# Start-up benchmark: starts build/Quillbee/quillbee under a private X server (Xvfb, 1280x1024)
# a number of times and prints the median time from the start to the main window being mapped,
# and the median resident memory once the game is dealt. Each run also starts the bare Qt window
# of bench/bare_window.cpp (menus, a toolbar and a surface) in the place where the program's first
# start puts its window without a window manager (50, 50, 150 pixels smaller than the screen each
# way), and the same figures of it are printed beside the program's, with their ratio.
#   bench/startup.sh [RUNS]   (default 15)
# The program runs from a scratch copy of the program folder, so the player's settings stay
# as they are. Installs Xvfb and the X utilities when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}

[ -x build/Quillbee/quillbee ] && [ -x build/bench/bare_window ] || scripts/setup.sh
source bench/x_session.sh
scratch_program_folder build/Quillbee/quillbee

# A player who has answered the newsletter offer: from the fifth start on it would otherwise come
# before the game selection at every start.
printf '[Preference]\nNews_Question=N\n' >"$scratch/DATA/CFG.DAT"

DISPLAY=$display python3 - "$scratch/quillbee" build/bench/bare_window "$runs" <<'EOF'
import os, re, signal, statistics, subprocess, sys, time

program, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
SPLASH = (393, 309)

def window_size(window):
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
    w = re.search(r"Width: (\d+)", out)
    h = re.search(r"Height: (\d+)", out)
    return (int(w.group(1)), int(h.group(1))) if w and h else None

def window_name(window):
    try:
        out = subprocess.run(["xprop", "-id", window, "WM_NAME"], capture_output=True,
                             text=True, timeout=1).stdout
    except subprocess.TimeoutExpired:
        return ""
    m = re.search(r'= "(.*)"', out)
    return m.group(1) if m else ""

def dealt_title():
    # The main window's title carries the deal number once the game is dealt. A window that
    # goes away during the search can leave xdotool hanging, hence the timeout.
    try:
        windows = subprocess.run(["xdotool", "search", "--name", "Quillbee"],
                                 capture_output=True, text=True, timeout=1).stdout.split()
    except subprocess.TimeoutExpired:
        return False
    return any("]  [" in window_name(w) for w in windows)

def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def one_run(started=program):
    watch = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                             stdout=subprocess.PIPE, text=True, bufsize=1)
    time.sleep(0.3)  # xev has selected its events
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    start = time.monotonic()
    command = [started] if started == program else [started, "50", "50", "1130", "874"]
    app = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    window = None
    try:
        for line in watch.stdout:
            m = re.match(r"MapNotify event.*", line)
            if not m:
                continue
            now = time.monotonic()
            details = next(watch.stdout)
            w = re.search(r"window (0x[0-9a-f]+)", details)
            if w and window_size(w.group(1)) != SPLASH:
                mapped, window = now - start, w.group(1)
                break
        if window is None:
            raise RuntimeError("the main window was never mapped")
        if started == bare:
            time.sleep(0.5)
            return mapped, resident_kib(app.pid), True
        # The first activation opens the game selection: its OK (Return) deals the stored
        # game, which is dealt once the title carries the deal number.
        deadline = time.monotonic() + 10
        next_key = time.monotonic() + 0.5
        while time.monotonic() < deadline and not dealt_title():
            if time.monotonic() >= next_key:
                for dialog in subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                              "Open a game"], capture_output=True,
                                             text=True, timeout=2).stdout.split():
                    subprocess.run(["xdotool", "windowfocus", dialog, "key", "Return"],
                                   stderr=subprocess.DEVNULL, timeout=2)
                next_key = time.monotonic() + 0.5
            time.sleep(0.05)
        dealt = dealt_title()
        time.sleep(0.5)
        memory = resident_kib(app.pid)
    finally:
        app.send_signal(signal.SIGTERM)
        app.wait()
        watch.kill()
        watch.wait()
    return mapped, memory, dealt

one_run()  # the first start writes the settings; the measured starts read them
results, bares = [], []
for _ in range(runs):
    results.append(one_run())
    bares.append(one_run(bare))
times = [r[0] * 1000 for r in results]
memory = [r[1] / 1024 for r in results]
bare_times = [r[0] * 1000 for r in bares]
bare_memory = [r[1] / 1024 for r in bares]
median = statistics.median
print(f"runs: {len(results)}")
print(f"start to main window mapped: median {median(times):.1f} ms "
      f"(min {min(times):.1f}, max {max(times):.1f})")
print(f"  bare Qt window: median {median(bare_times):.1f} ms "
      f"(min {min(bare_times):.1f}, max {max(bare_times):.1f}); the program takes "
      f"{median([a - b for a, b in zip(times, bare_times)]):.1f} ms more, ratio "
      f"{median([a / b for a, b in zip(times, bare_times)]):.2f} (medians of the runs)")
print(f"resident memory once dealt: median {median(memory):.1f} MiB "
      f"(min {min(memory):.1f}, max {max(memory):.1f})")
print(f"  bare Qt window once mapped: median {median(bare_memory):.1f} MiB")
undealt = sum(1 for r in results if not r[2])
if undealt:
    print(f"note: in {undealt} run(s) the title never showed a deal number; memory was read "
          "10 s after the start")
EOF
