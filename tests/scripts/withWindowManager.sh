#!/usr/bin/env bash
# Runs a program on an X server with a window manager managing its windows, as a
# user's desktop does: withWindowManager.sh MANAGER [manager arguments --]
# program [arguments]. The manager (openbox, say) frames, stacks and focuses the
# windows; the script waits until it has announced itself on the root window,
# runs the program and stops the manager again. The X server must not reset
# between clients (Xvfb -noreset).
set -euo pipefail
manager=("$1")
shift
if printf '%s\n' "$@" | grep -qx -- '--'; then
  while [ "$1" != "--" ]; do
    manager+=("$1")
    shift
  done
  shift
fi

"${manager[@]}" >/dev/null 2>&1 &
manager_pid=$!
trap 'kill "$manager_pid" 2>/dev/null || true; wait "$manager_pid" 2>/dev/null || true' EXIT

# A manager that complies with the EWMH sets _NET_SUPPORTING_WM_CHECK once it runs.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    break
  fi
  if ! kill -0 "$manager_pid" 2>/dev/null; then
    echo "withWindowManager.sh: ${manager[0]} did not start" >&2
    exit 1
  fi
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "withWindowManager.sh: ${manager[0]} did not announce itself within 10 s" >&2
  exit 1
fi

status=0
"$@" || status=$?
exit "$status"
