#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built zenthar .deb: its fields, its dependencies, every file a
# desktop and the archive need, and what lintian (on the .changes beside it,
# when there is one), appstreamcli and desktop-file-validate say of it. Only
# the lintian tags overridden in debian/zenthar.lintian-overrides, each with
# its reason, are accepted; any other tag, of any level, fails.
#   tools/check-package.sh <package.deb>
set -euo pipefail
deb="$(realpath "$1")"
cd "$(dirname "$0")/.."
failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

field() { dpkg-deb -f "$deb" "$1"; }
# Whether the first argument is among the others. Not by a pipe into grep -q:
# grep leaves at the first match, and a writer still writing then fails the
# pipe under pipefail, so a present entry was once reported missing.
listed() {
  local want="$1" item
  shift
  for item; do [ "$item" = "$want" ] && return 0; done
  return 1
}
[ "$(field Package)" = zenthar ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
version="$(sed -n 's/^project(zenthar VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is '$version'"

# One entry per package, version constraints dropped.
depends="$(field Depends)"
mapfile -t deps < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 fonts-dejavu-core; do
  listed "$pkg" "${deps[@]}" || fail "Depends lacks $pkg: $depends"
done
# Versions show that the Qt entries come from the binary's own links; the
# core's is that of the Qt the program was built against.
for pkg in libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Eq "$pkg \(>= 6\.[0-9.]+\)" <<<"$depends" || fail "Depends has no version for $pkg: $depends"
done
grep -Eq 'libqt6core6 \(>= 6\.([4-9]|[1-9][0-9])' <<<"$depends" || fail "Depends asks for a Qt core older than 6.4: $depends"

mapfile -t files < <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./|/|')
has() { listed "$1" "${files[@]}" || fail "missing $1"; }
metainfo=/usr/share/metainfo/org.example.zenthar.metainfo.xml
expected_files=(/usr/games/zenthar /usr/share/applications/zenthar.desktop "$metainfo"
  /usr/share/man/man6/zenthar.6.gz /usr/share/doc/zenthar/copyright /usr/share/doc/zenthar/changelog.gz
  /usr/share/lintian/overrides/zenthar)
sizes=(16 22 24 32 48 64 128 256)
for n in "${sizes[@]}"; do expected_files+=("/usr/share/icons/hicolor/${n}x${n}/apps/zenthar.png"); done
for f in "${expected_files[@]}"; do has "$f"; done
[ "${#files[@]}" -eq "${#expected_files[@]}" ] ||
  fail "${#files[@]} files where ${#expected_files[@]} are expected: ${files[*]}"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
file -b "$root/usr/games/zenthar" | grep -q '^ELF .* executable' || fail "/usr/games/zenthar is no executable"
[ -x "$root/usr/games/zenthar" ] || fail "/usr/games/zenthar is not executable"
for n in "${sizes[@]}"; do
  file -b "$root/usr/share/icons/hicolor/${n}x${n}/apps/zenthar.png" | grep -q "^PNG image data, $n x $n," ||
    fail "the ${n}x${n} icon is no $n x $n PNG"
done
entry="$root/usr/share/applications/zenthar.desktop"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Who Wants to Perlitane?' 'Exec=zenthar' \
  'Icon=zenthar' 'Categories=Game;'; do
  grep -qxF "$line" "$entry" || fail "zenthar.desktop lacks the line $line"
done
grep -q '^\.TH ZENTHAR 6 ' <(zcat "$root/usr/share/man/man6/zenthar.6.gz") || fail "zenthar.6 is no page of section 6"

# What the three checkers say, shown whole. Beyond lintian's word on running as
# root and appstreamcli's on success, any word from them fails, and so does a
# checker that fails.
checked() {
  local out status=0
  out="$("$@" 2>&1)" || status=$?
  out="$(grep -vxF -e 'running with root privileges is not recommended!' \
    -e '✔ Validation was successful.' <<<"$out" || true)"
  echo "$1: ${out:-no remarks}"
  [ "$status" -eq 0 ] || fail "$1 exited with $status"
  [ -z "$out" ] || fail "$1 has remarks"
}
changes="${deb%.deb}.changes"
[ -f "$changes" ] || changes="$deb"
checked lintian --pedantic --display-info --tag-display-limit 0 "$changes"
checked appstreamcli validate --no-net --pedantic "$root$metainfo"
checked desktop-file-validate "$entry"

if ((failures)); then
  echo "check-package: $failures problem(s) in $deb" >&2
  exit 1
fi
echo "check-package: $deb is complete (Depends: $depends)"
