#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built zenthar .deb with apt into a minimal Debian 12 root that
# holds only apt and what the package depends on (made by mmdebstrap from
# Debian's mirror, and thrown away after), then starts the game there on Qt's
# offscreen platform: it must still be running, and have said nothing, after
# five seconds.
#   tools/try-package.sh <package.deb>
# Needs root and the network.
set -euo pipefail
deb="$(realpath "$1")"
inside="$(mktemp -d)"
trap 'rm -rf "$inside"' EXIT
cat >"$inside/start-game.sh" <<'SCRIPT'
# Exit status 124 is timeout ending the game while it still runs.
status=0
XDG_RUNTIME_DIR="$(mktemp -d)" QT_QPA_PLATFORM=offscreen timeout 5 /usr/games/zenthar \
  >/tmp/said 2>&1 || status=$?
echo "try-package: $(dpkg-query -f '.' -W | wc -c) packages installed"
echo "try-package: the game said: $(cat /tmp/said)"
[ "$status" -eq 124 ] || { echo "try-package: the game ended with status $status" >&2; exit 1; }
[ ! -s /tmp/said ] || { echo "try-package: the game wrote to its terminal" >&2; exit 1; }
echo "try-package: the game was still running after 5 seconds"
SCRIPT
mmdebstrap --variant=apt \
  --customize-hook="copy-in '$deb' '$inside/start-game.sh' /tmp" \
  --customize-hook='chroot "$1" apt-get install --yes --no-install-recommends /tmp/'"$(basename "$deb")" \
  --customize-hook='chroot "$1" sh /tmp/start-game.sh' \
  bookworm /dev/null
