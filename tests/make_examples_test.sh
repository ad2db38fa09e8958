#!/bin/sh
# make_examples writes into a folder the files that are committed in
# examples/, and no others (its options: developer_programs_test.sh).
# Usage: make_examples_test.sh MAKE_EXAMPLES EXAMPLES_DIR
set -u
program=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "make_examples_test: $*" >&2
  exit 1
}
cd "$work" || exit 1

"$program" made || fail "make_examples made ends with status $?"
for f in AREA.SC1 FIELD.SC1 lib/tower.sc0 lib/hangar.sc0 lib/mast.sc0; do
  cmp -s "made/$f" "$examples/$f" || fail "made/$f is not the committed examples/$f"
done
[ "$(cd made && find . -type f | wc -l)" = 5 ] || fail "make_examples writes other files"
exit 0
