#!/bin/sh
# cmake --install into a temporary prefix: it holds only what users run and
# read (kav, kavmap, their manual pages, the README, docs/ and the example
# files), every link of the installed Markdown files and every path that the
# manual pages and --help name holds there, the installed kav runs the night
# job, and groff renders the manual pages without a warning.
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

"$cmake" --install "$build" --prefix "$prefix/usr" >/dev/null || fail "cmake --install failed"
cd "$prefix/usr" || exit 1
doc=share/doc/kav

# Every installed file, and nothing else: the programs, the pages, and the
# docs and examples as they are in the source tree.
{
  printf '%s\n' bin/kav bin/kavmap share/man/man1/kav.1 share/man/man1/kavmap.1 "$doc/README.md"
  (cd "$source" && find docs -type f) | sed "s|^|$doc/|"
  (cd "$source" && find examples -type f \( -name '*.DAT' -o -name '*.mac' -o -name '*.SC1' \
    -o -name '*.sc0' -o -name README.md \)) | sed "s|^|$doc/|"
} | sort >"$prefix/expected"
find . -type f | sed 's|^\./||' | sort >"$prefix/installed"
diff "$prefix/expected" "$prefix/installed" >"$prefix/differ" ||
  fail "the install is not what users get (< missing, > not for users): $(cat "$prefix/differ")"
for f in README.md $(cd "$source" && find docs examples -type f); do
  [ -f "$doc/$f" ] || continue
  cmp -s "$source/$f" "$doc/$f" || fail "$doc/$f is not the source's $f"
done

# Each relative link of an installed Markdown file names an installed file.
for md in $(find "$doc" -name '*.md'); do
  dir=$(dirname "$md")
  for target in $(grep -oE '\]\([^)#]+' "$md" | sed 's/^](//' | grep -vE '^[a-z]+:'); do
    [ -e "$dir/$target" ] || fail "$md links to $target, which is not installed"
  done
done

# The paths the manual pages and --help give, under the prefix.
for named in $(sed -n 's|.*prefix[^/]*/\([A-Za-z0-9_./-]*[A-Za-z0-9]\).*|\1|p' share/man/man1/kav.1 \
  share/man/man1/kavmap.1) $(bin/kav --help | sed -n 's|.*PREFIX/\([^ ,]*\).*|\1|p'); do
  [ -e "$named" ] || fail "the manual pages or --help name $named, which is not installed"
done
[ "$(bin/kav --help | grep -c PREFIX/)" = 1 ] || fail "kav --help names no guide under PREFIX"

bin/kav --version | grep -q '^kav [0-9]' || fail "the installed kav does not run"
bin/kavmap --version | grep -q '^kavmap [0-9]' || fail "the installed kavmap does not run"
cp -r "$doc/examples" "$prefix/run"
(cd "$prefix/run" && "$prefix/usr/bin/kav" night </dev/null >/dev/null 2>&1) ||
  fail "the installed kav ends the night job with status $?"
[ -s "$prefix/run/NIGHT.sc1" ] || fail "the installed kav's night job writes no NIGHT.sc1"

page=share/man/man1/kav.1
[ -f "$page" ] || fail "share/man/man1/kav.1 is missing"
grep -q '@' "$page" && fail "kav.1 holds an unconfigured @VARIABLE@"
for section in NAME SYNOPSIS FILES '"EXIT STATUS"' EXAMPLES; do
  grep -q "^\.SH $section" "$page" || fail "kav.1 has no $section section"
done
for status in 0 1 2 3 4 5; do
  grep -A1 '^\.TP' "$page" | grep -q "^\.B $status\$" || fail "kav.1 does not explain status $status"
done
mappage=share/man/man1/kavmap.1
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
