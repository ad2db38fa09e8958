#!/bin/sh
# The developers' programs on their command lines: -h and --help print the
# usage and write no file; an unknown option, or a wrong number of words, is
# refused with the usage on stderr and status 2, and writes no file (an
# option is never taken for a file or folder name).
# Usage: developer_programs_test.sh NAME=PROGRAM ...
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "developer_programs_test: $*" >&2
  exit 1
}
cd "$work" || exit 1

# The wrong numbers of words of each program, "|" between the cases ("" is
# no word at all).
wrong_counts() {
  case $1 in
    make_examples) echo "one two" ;;
    scenery_dump | bench_generate) echo "|one two" ;;
    bench_measure) echo "|one" ;;
    bench_floor) echo "|one two three four|one two three four five six|in - x r 0" ;;
    *) fail "no cases for $1" ;;
  esac
}

# refused NAME PROGRAM CASE...: each case, split into words, is refused.
refused() {
  name=$1
  program=$2
  shift 2
  unset IFS
  for args in "$@"; do
    # shellcheck disable=SC2086 # the words of $args are the arguments
    "$program" $args >/dev/null 2>err.txt
    status=$?
    [ "$status" = 2 ] || fail "$name '$args' ends with status $status, not 2"
    grep -q "^usage: $name " err.txt || fail "$name '$args' prints no usage on stderr"
    rm err.txt
    [ -z "$(ls -A)" ] || fail "$name '$args' writes a file: $(ls -A)"
  done
}

for given in "$@"; do
  name=${given%%=*}
  program=${given#*=}
  for option in --help -h; do
    "$program" "$option" >out.txt 2>err.txt || fail "$name $option ends with status $?"
    grep -q "^usage: $name " out.txt || fail "$name $option prints no usage"
    [ -s err.txt ] && fail "$name $option writes to stderr"
    rm out.txt err.txt
    [ -z "$(ls -A)" ] || fail "$name $option writes a file: $(ls -A)"
  done
  IFS='|'
  set -f
  # shellcheck disable=SC2046 # the cases are split at "|"
  refused "$name" "$program" --bogus -x "--help more" "-- one" $(wrong_counts "$name")
  set +f
done
exit 0
