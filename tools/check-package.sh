#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built zenthar .deb: its fields, its dependencies and every file a
# desktop needs.  Usage: tools/check-package.sh <package.deb>
set -euo pipefail
deb="$1"
failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zenthar ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
version="$(sed -n 's/^project(zenthar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is '$version'"

# One entry per package, version constraints dropped.
depends="$(field Depends)"
mapfile -t deps < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 fonts-dejavu-core; do
  printf '%s\n' "${deps[@]}" | grep -qx "$pkg" || fail "Depends lacks $pkg: $depends"
done
# Versions show that the Qt entries come from the binary's own links; the
# core's is that of the Qt the program was built against.
for pkg in libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Eq "$pkg \(>= 6\.[0-9.]+\)" <<<"$depends" || fail "Depends has no version for $pkg: $depends"
done
grep -Eq 'libqt6core6 \(>= 6\.([4-9]|[1-9][0-9])' <<<"$depends" || fail "Depends asks for a Qt core older than 6.4: $depends"

mapfile -t files < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./|/|')
has() { printf '%s\n' "${files[@]}" | grep -qx "$1" || fail "missing $1"; }
has /usr/bin/zenthar
has /usr/share/applications/zenthar.desktop
sizes=(16 22 24 32 48 64 128 256)
for n in "${sizes[@]}"; do has "/usr/share/icons/hicolor/${n}x${n}/apps/zenthar.png"; done
expected=$((2 + ${#sizes[@]}))
[ "${#files[@]}" -eq "$expected" ] || fail "${#files[@]} files where $expected are expected: ${files[*]}"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
file -b "$root/usr/bin/zenthar" | grep -q '^ELF .* executable' || fail "/usr/bin/zenthar is no executable"
[ -x "$root/usr/bin/zenthar" ] || fail "/usr/bin/zenthar is not executable"
for n in "${sizes[@]}"; do
  file -b "$root/usr/share/icons/hicolor/${n}x${n}/apps/zenthar.png" | grep -q "^PNG image data, $n x $n," ||
    fail "the ${n}x${n} icon is no $n x $n PNG"
done
entry="$root/usr/share/applications/zenthar.desktop"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Who Wants to Perlitane?' 'Exec=zenthar' \
  'Icon=zenthar' 'Categories=Education;Game;'; do
  grep -qxF "$line" "$entry" || fail "zenthar.desktop lacks the line $line"
done

if ((failures)); then
  echo "check-package: $failures problem(s) in $deb" >&2
  exit 1
fi
echo "check-package: $deb is complete (Depends: $depends)"
