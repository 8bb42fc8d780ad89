#!/usr/bin/env bash
# Runs a program on an X server whose desktop announces a free area smaller than
# the screen, as a desktop with docks and panels does: withWorkArea.sh
# "x, y, width, height" program [arguments]. The X server must not reset when
# this script's own client leaves (Xvfb -noreset).
set -euo pipefail
area="$1"
shift
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area"
exec "$@"
