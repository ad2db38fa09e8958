#!/bin/sh
# Every example job, with the macro files beside it, checks clean: `kav --check`
# says nothing and ends with status 0.
# Usage: check_examples.sh KAV EXAMPLES_DIR
kav=$1 examples=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
cp -R "$examples"/. "$dir" && cd "$dir" || exit 1
set -- *.mac
[ -e "$1" ] || set --
failed=0
for job in *.DAT; do
  out=$("$kav" --check "$job" "$@" 2>&1)
  status=$?
  if [ "$status" -ne 0 ] || [ -n "$out" ]; then
    echo "$job: status $status"
    [ -n "$out" ] && echo "$out"
    failed=1
  fi
done
exit $failed
