#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches the published text of the Qur'an that the content test checks every
# quotation against: quran-json 3.1.2 from the npm registry, unpacked into
# build-ref/ of this checkout, where the test looks by default.
# Run by setup.sh; safe to run again (it fetches only what is missing).
set -euo pipefail
cd "$(dirname "$0")/.."

dir="build-ref/quran-json-3.1.2"
[ -f "$dir/package/dist/quran.json" ] && exit 0
mkdir -p "$dir"
(cd "$dir" && npm pack --silent quran-json@3.1.2 >/dev/null && tar xzf quran-json-3.1.2.tgz)
