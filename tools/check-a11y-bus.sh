#!/usr/bin/env bash
# The screens as a blind student's screen reader meets them: the program under Xvfb on a real
# accessibility bus (a session D-Bus and at-spi2-core's bus), driven through one study cycle and
# read by an AT-SPI client (tools/read-screens-aloud.py). It fails on a value that does not reach
# the bus and on a name that is a design identifier.
# Usage: tools/check-a11y-bus.sh [PROGRAM]   (default: build/bin/mnemra-razu)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=$(realpath "${1:-build/bin/mnemra-razu}")
[ -x "$program" ] || { echo "no program at $program: build it first (tools/build.sh)" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Polls until a file has something in it, for at most 20 s.
await_file() {
    local file=$1 what=$2 tries=0
    until [ -s "$file" ]; do
        tries=$((tries + 1))
        [ $tries -le 400 ] || { echo "$what did not start within 20 s" >&2; exit 1; }
        sleep 0.05
    done
}

# A display of its own: Xvfb picks a free number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await_file "$work/display" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"

# A session bus of its own, which the accessibility bus's launcher registers on.
dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus-pid"
await_file "$work/bus-pid" "The session bus"
pids+=("$(head -n1 "$work/bus-pid")")
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/launcher.log" &
pids+=($!)

# The identifiers no accessible name may be: every control's design name and every screen's name.
{
    grep -rhoE '\{(QStringLiteral\()?"[A-Za-z][A-Za-z0-9]*"\)?, Kind::' --include='*.cpp' \
        start training results explore editor charts shell | grep -oE '"[A-Za-z0-9]+"' | tr -d '"'
    grep -rhoE 'inline const QString [A-Za-z]+ = QStringLiteral\("[A-Za-z0-9]+"\)' shell/*.h |
        grep -oE '"[A-Za-z0-9]+"' | tr -d '"'
} | sort -u >"$work/named"
# A design name that is also a caption shown on the screen ("Undo", "Generate") is a name a
# student reads, not an identifier.
grep -rhoE 'QT_TRANSLATE_NOOP\("[A-Za-z0-9]+", "[^"]+"\)' --include='*.cpp' \
    start training results explore editor charts shell | sed -E 's/^[^,]*, "(.*)"\)$/\1/' | sort -u >"$work/captions"
comm -23 "$work/named" "$work/captions" >"$work/identifiers"

# The program starts in a folder holding one training file, which its start screen lists.
mkdir "$work/study"
cp tests/data/cycle.net "$work/study/"
(cd "$work/study" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
    exec "$program" >"$work/program.log" 2>&1) &
program_pid=$!
pids+=($program_pid)

status=0
timeout 110 /usr/bin/python3 "$root/tools/read-screens-aloud.py" "$program_pid" "$work/identifiers" || status=$?
if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "the program ended during the cycle:" >&2
    cat "$work/program.log" >&2
    status=1
fi
[ $status -eq 0 ] || { echo "--- the program's output:" >&2; tail -n 40 "$work/program.log" >&2; }
exit $status
