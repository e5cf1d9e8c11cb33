# Sourced by the benchmarks that run programs on a private X server (bench/startup.sh,
# bench/drag_x.sh), from the repository's root. Installs Xvfb and the X utilities when missing,
# starts Xvfb (1280x1024) on a display number no other X server holds and sets $display and
# $xvfb, and makes $scratch, a scratch program folder, both removed again at exit.
#   scratch_program_folder PROGRAM   copies PROGRAM into $scratch as quillbee (the program finds
#                                    its files beside its own file) and links every other entry
#                                    of build/Quillbee but the settings

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xev >/dev/null || need+=(x11-utils)
command -v xdotool >/dev/null || need+=(xdotool)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y -q "${need[@]}" >/dev/null ||
        { $sudo apt-get update -q >/dev/null; $sudo apt-get install -y -q "${need[@]}" >/dev/null; }
fi

scratch=$(mktemp -d)
number=$(( 100 + RANDOM % 400 ))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$(( number + 1 )); done
display=:$number
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
ready=0
for _ in $(seq 50); do DISPLAY=$display xwininfo -root >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
[ $ready -eq 1 ] || { echo "Xvfb did not start on $display" >&2; exit 1; }

scratch_program_folder() {
    cp "$1" "$scratch/quillbee"
    for entry in build/Quillbee/*; do
        case ${entry##*/} in
        quillbee | DATA) ;;
        *) ln -s "$PWD/$entry" "$scratch/${entry##*/}" ;;
        esac
    done
    mkdir -p "$scratch/DATA"
}
