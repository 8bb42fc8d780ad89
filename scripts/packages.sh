# Sourced by the set-up scripts: reads the package list into the array
# `packages` (NIMBALO_PACKAGES_FILE picks another list, e.g. in tests).
packages_file="${NIMBALO_PACKAGES_FILE:-$(dirname "${BASH_SOURCE[0]}")/packages.txt}"
if [ ! -r "$packages_file" ]; then
  echo "Cannot read the package list $packages_file" >&2
  exit 1
fi
mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$packages_file")
