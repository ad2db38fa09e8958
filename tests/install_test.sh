#!/bin/sh
# cmake --install into a temporary prefix: the programs, the manual page, the
# README, docs/ and the example files land where they belong, the installed
# kav runs, and groff renders the manual page without a warning.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -u
cmake=$1
build=$2
source=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install_test: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for program in kav kavmap make_examples; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing"
done
"$prefix/bin/kav" --version | grep -q '^kav [0-9]' || fail "the installed kav does not run"
"$prefix/bin/kavmap" --version | grep -q '^kavmap [0-9]' || fail "the installed kavmap does not run"
doc=$prefix/share/doc/kav
[ -f "$doc/README.md" ] || fail "share/doc/kav/README.md is missing"
# docs/ as it is, whatever it holds.
if [ -d "$source/docs" ]; then
  (cd "$source/docs" && find . -type f) | while read -r f; do
    cmp -s "$source/docs/$f" "$doc/$f" || fail "docs/$f is not installed as share/doc/kav/$f"
  done || exit 1
fi
for f in night.DAT airfield.DAT transfer.DAT row.mac dir.mac AREA.SC1 FIELD.SC1 \
  lib/tower.sc0 lib/hangar.sc0 lib/mast.sc0; do
  cmp -s "$source/examples/$f" "$doc/examples/$f" || fail "examples/$f is not installed"
done
[ -z "$(find "$doc/examples" -name '*.cc' -o -name '*.h' -o -name 'CMakeLists.txt')" ] ||
  fail "the examples' sources are installed with them"

page=$prefix/share/man/man1/kav.1
[ -f "$page" ] || fail "share/man/man1/kav.1 is missing"
grep -q '@' "$page" && fail "kav.1 holds an unconfigured @VARIABLE@"
for section in NAME SYNOPSIS FILES '"EXIT STATUS"' EXAMPLES; do
  grep -q "^\.SH $section" "$page" || fail "kav.1 has no $section section"
done
for status in 0 1 2 3 4 5; do
  grep -A1 '^\.TP' "$page" | grep -q "^\.B $status\$" || fail "kav.1 does not explain status $status"
done
mappage=$prefix/share/man/man1/kavmap.1
[ -f "$mappage" ] || fail "share/man/man1/kavmap.1 is missing"
grep -q '@' "$mappage" && fail "kavmap.1 holds an unconfigured @VARIABLE@"
if ! command -v groff >/dev/null; then
  echo "groff is not installed: the manual page is not rendered"
  exit 77
fi
for p in "$page" "$mappage"; do
  warnings=$(groff -man -ww -z "$p" 2>&1) || fail "groff failed on $p: $warnings"
  [ -z "$warnings" ] || fail "groff warns on $p: $warnings"
done
if command -v man >/dev/null; then
  MANPAGER=cat MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'EXIT STATUS' ||
    fail "man -l does not show kav.1"
fi
exit 0
