#!/usr/bin/env bash
# start_and_quit.sh <path of the editor>
# The editor starts in a fresh account without a display, loads its window, ends on SIGTERM
# with exit code 0, and leaves a log without QML warnings or errors.
set -uo pipefail

tesal=${1:?path of the editor}
root=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null; fi
  rm -rf "$root"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- Editor.log"; cat "$log" 2>/dev/null
  echo "--- output"; cat "$root/output" 2>/dev/null
  exit 1
}

export HOME=$root/home
export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data XDG_CACHE_HOME=$root/cache
export XDG_STATE_HOME=$root/state XDG_RUNTIME_DIR=$root/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
log=$XDG_DATA_HOME/Ondrelco/TESAL/Editor.log

"$tesal" >"$root/output" 2>&1 &
pid=$!

loaded=""
for _ in $(seq 300); do
  if [ -f "$log" ] && grep -q "main.qml loaded" "$log"; then loaded=yes; break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$loaded" ] || fail "main.qml did not load within 30 s"

# The frame block of the test-play link exists, for the owner only.
block=/dev/shm/Vexa$pid
if [ -d /dev/shm ]; then
  for _ in $(seq 50); do [ -e "$block" ] && break; sleep 0.1; done
  [ -e "$block" ] || fail "no shared memory $block"
  [ "$(stat -c %a "$block")" = 600 ] || fail "shared memory $block has mode $(stat -c %a "$block")"
fi

kill -TERM "$pid"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the editor did not end within 30 s of SIGTERM"
wait "$pid"
rc=$?
pid=""
[ "$rc" -eq 0 ] || fail "exit code $rc after SIGTERM"

[ -f "$log" ] || fail "no Editor.log"
if grep -n "qrc:" "$log"; then fail "QML warnings or errors in the log"; fi
[ -e "$block" ] && fail "shared memory $block left behind"
echo "start and quit: ok"
