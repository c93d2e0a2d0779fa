#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from debian/ as the archive would, with
#   dpkg-buildpackage -us -uc -b
# on a copy of the source in <out-dir>/src, since it writes the package beside
# the tree it builds and leaves its work inside it: the package, its debug
# symbols, the .changes and the build's log then land in <out-dir>, and the
# checkout stays clean. The copy goes once the package is built (it stays for
# a look when the build fails). Prints the path of the package.
#   tools/build-deb.sh [out-dir]     (build-deb by default)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build-deb}")"
rm -rf "$out"
mkdir -p "$out/src"
# What git ignores (the build folders) stays behind.
tar --exclude=./.git --exclude='./build*' --exclude=./.cache -cf - . | tar -xf - -C "$out/src"
(cd "$out/src" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 || {
  tail -n 40 "$out/build.log" >&2
  echo "build-deb: dpkg-buildpackage failed, see $out/build.log" >&2
  exit 1
}
rm -rf "$out/src"
version="$(dpkg-parsechangelog -l debian/changelog -S Version)"
echo "$out/zenthar_${version}_$(dpkg --print-architecture).deb"
