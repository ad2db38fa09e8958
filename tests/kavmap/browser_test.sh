#!/bin/sh
# kavmap's HTML page in headless chromium (browser/page_test.mjs says what it
# checks). Skipped where node, chromium or playwright-core is missing, except
# in CI (CI=true), which installs them all and must run it.
# Usage: browser_test.sh KAV KAVMAP BENCH_GENERATE SOURCE_DIR OUT_DIR
set -u
here=$4/tests/kavmap/browser
skip() {
  if [ "${CI:-}" = true ]; then
    echo "browser_test: $1; CI installs it and must run this test" >&2
    exit 1
  fi
  echo "browser_test: skipped: $1"
  exit 77
}
command -v node >/dev/null 2>&1 || skip "node is not installed (Debian: nodejs)"
[ -x /usr/bin/chromium ] || skip "chromium is not installed (Debian: chromium)"
[ -f "$here/node_modules/playwright-core/package.json" ] ||
  skip "playwright-core is not installed (npm ci --prefix tests/kavmap/browser)"
mkdir -p "$5" || exit 1
# playwright-core fetches no browser; this says so to anything that asks.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 exec node "$here/page_test.mjs" "$1" "$2" "$3" "$4/examples" "$5"
