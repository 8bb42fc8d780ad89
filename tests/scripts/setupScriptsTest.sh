#!/usr/bin/env bash
# Tests of the set-up scripts. Usage: setupScriptsTest.sh <case> <build-dir>
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scripts="$here/../../scripts"
case_name="$1"
build_dir="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*"
  echo "--- output ---"
  cat "$work/out"
  exit 1
}
expect_in_output() {
  grep -qF -- "$1" "$work/out" || fail "output lacks: $1"
}
command -v dpkg-query >/dev/null || { echo "no dpkg here"; exit 77; }

case "$case_name" in
  check_passes_with_shipped_list)
    "$scripts/check-deps" "$build_dir" >"$work/out" 2>&1 || fail "check-deps failed"
    ;;

  check_names_package_taken_from_list)
    # Only meaningful where the package is installed, which the build needs anyway.
    grep -vx 'libqt6opengl6-dev' "$scripts/packages.txt" >"$work/list"
    NIMBALO_PACKAGES_FILE="$work/list" "$scripts/check-deps" "$build_dir" >"$work/out" 2>&1 &&
      fail "check-deps passed without libqt6opengl6-dev in the list"
    expect_in_output "libqt6opengl6-dev"
    expect_in_output "Qt6OpenGLConfig.cmake"
    ;;

  check_flags_file_of_no_package)
    # A library built and copied in by hand, found by the configure.
    mkdir "$work/build"
    touch "$work/libhandmade.so"
    printf "CMAKE_HOME_DIRECTORY:INTERNAL=%s\nHandmade_LIBRARY:FILEPATH=%s\n" \
      "$here" "$work/libhandmade.so" >"$work/build/CMakeCache.txt"
    "$scripts/check-deps" "$work/build" >"$work/out" 2>&1 && fail "check-deps passed"
    expect_in_output "no Debian package provides"
    expect_in_output "$work/libhandmade.so"
    ;;

  deps_reports_failed_install)
    # An apt-get that fails as it does without network.
    mkdir "$work/bin"
    printf '#!/bin/sh\necho "E: could not resolve host" >&2\nexit 100\n' >"$work/bin/apt-get"
    printf '#!/bin/sh\nexit 1\n' >"$work/bin/sudo"
    chmod +x "$work/bin/apt-get" "$work/bin/sudo"
    printf 'cmake\nnimbalo-absent-package-a\nnimbalo-absent-package-b\n' >"$work/list"
    PATH="$work/bin:$PATH" NIMBALO_PACKAGES_FILE="$work/list" "$scripts/deps" >"$work/out" 2>&1 &&
      fail "deps succeeded although apt-get failed"
    expect_in_output "Missing Debian packages: nimbalo-absent-package-a nimbalo-absent-package-b"
    expect_in_output "apt-get install --no-install-recommends nimbalo-absent-package-a nimbalo-absent-package-b"
    ;;

  deps_reports_no_sudo)
    # A user who is not root, on a machine without sudo: only the tools the
    # script needs are on the PATH.
    mkdir "$work/bin"
    for tool in bash dpkg-query grep sed dirname cat; do
      ln -s "$(command -v "$tool")" "$work/bin/$tool"
    done
    printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
    printf '#!/bin/sh\necho "apt-get must not run" >&2\nexit 1\n' >"$work/bin/apt-get"
    chmod +x "$work/bin/id" "$work/bin/apt-get"
    printf 'nimbalo-absent-package-a\n' >"$work/list"
    PATH="$work/bin" NIMBALO_PACKAGES_FILE="$work/list" "$work/bin/bash" "$scripts/deps" \
      >"$work/out" 2>&1 && fail "deps succeeded without a way to install"
    expect_in_output "sudo is not available"
    expect_in_output "sudo apt-get install --no-install-recommends nimbalo-absent-package-a"
    grep -q "must not run" "$work/out" && fail "deps ran apt-get"
    ;;

  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "passed: $case_name"
