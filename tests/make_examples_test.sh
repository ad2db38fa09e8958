#!/bin/sh
# make_examples from the command line: its options write no file, wrong
# arguments are refused with status 2, and the files it writes into a folder
# are the committed ones.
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

for option in --help -h; do
  "$program" "$option" >out.txt 2>err.txt || fail "$option ends with status $?"
  grep -q '^usage: make_examples' out.txt || fail "$option prints no usage"
  [ -s err.txt ] && fail "$option writes to stderr"
  rm out.txt err.txt
  [ -z "$(ls -A)" ] || fail "$option writes a file: $(ls -A)"
done
for args in "--bogus" "-x" "one two"; do
  # shellcheck disable=SC2086 # the words of $args are the arguments
  "$program" $args >/dev/null 2>err.txt
  status=$?
  [ "$status" = 2 ] || fail "'$args' ends with status $status, not 2"
  grep -q '^usage: make_examples' err.txt || fail "'$args' prints no usage on stderr"
  rm err.txt
  [ -z "$(ls -A)" ] || fail "'$args' writes a file: $(ls -A)"
done

"$program" made || fail "make_examples made ends with status $?"
for f in AREA.SC1 FIELD.SC1 lib/tower.sc0 lib/hangar.sc0 lib/mast.sc0; do
  cmp -s "made/$f" "$examples/$f" || fail "made/$f is not the committed examples/$f"
done
[ "$(cd made && find . -type f | wc -l)" = 5 ] || fail "make_examples writes other files"
exit 0
