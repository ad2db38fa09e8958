#!/bin/sh
# Vim and kav: the syntax file marks the items of a line as kav reads them
# (the lines of tests/editor_items.txt, as the TextMate grammar's test reads
# them), and the guide's makeprg and errorformat lines put the findings of
# kav --check into the quickfix list. Skipped where vim is not installed.
# Usage: vim_syntax_test.sh SOURCE_DIR KAV
set -u
source=$1
kav=$2
if ! command -v vim >/dev/null; then
  echo "vim is not installed: the Vim syntax file is not tried"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -v '^#' "$source/tests/editor_items.txt" >"$work/cases"
cut -f 2- "$work/cases" >"$work/job.DAT"

# For each line, the highlight group at the first character of each item
# (an item starts at the line start or after a comma outside quotes).
cat >"$work/items.vim" <<'VIM'
set nocompatible
execute 'set runtimepath^=' . $KAV_VIM
syntax on
set filetype=kav
let out = []
for l in range(1, line('$'))
  let text = getline(l)
  let letters = ''
  let at = 0
  while at <= len(text)
    let start = matchend(text, '^[ \t]*', at)
    if start < len(text)
      let name = synIDattr(synID(l, start + 1, 1), 'name')
      let letters .= name =~# '^kavAction' ? 'A' : name =~# '^kavParameter' ? 'P'
            \ : name =~# '^kavFile' ? 'F' : name ==# 'kavNumber' ? 'N'
            \ : name ==# 'kavString' ? 'S' : name ==# 'kavComment' ? 'C' : 'V'
    endif
    let next = text[start] ==# '"' ? stridx(text, '"', start + 1) : start
    let comma = stridx(text, ',', next < 0 ? len(text) : next)
    if comma < 0 | break | endif
    let at = comma + 1
  endwhile
  call add(out, letters)
endfor
call writefile(out, $KAV_OUT)
qa!
VIM
KAV_VIM=$source/docs/editors/vim KAV_OUT=$work/got vim -N -u NONE -i NONE -es -S "$work/items.vim" \
  "$work/job.DAT" </dev/null >/dev/null 2>&1
[ -s "$work/got" ] || {
  echo "vim_syntax_test: vim wrote nothing" >&2
  exit 1
}
cut -f 1 "$work/cases" | paste - "$work/got" | paste - "$work/job.DAT" | awk -F '\t' '
  $1 != $2 { printf "vim_syntax_test: %s: %s, not %s\n", $3, $2, $1; bad = 1 }
  END { exit bad }' >&2 || exit 1

# The guide's two lines, as it shows them, on a job with two mistakes.
grep -E '^:set (makeprg|errorformat)=' "$source/docs/guide.md" | sed 's/^://' >"$work/quickfix.vim"
[ "$(wc -l <"$work/quickfix.vim")" = 2 ] || {
  echo "vim_syntax_test: the guide shows no makeprg and errorformat lines" >&2
  exit 1
}
cat >>"$work/quickfix.vim" <<'VIM'
silent make
call writefile(map(getqflist(), {_, e -> bufname(e.bufnr) . ':' . e.lnum . ':' . e.type . ':' . e.text}), 'found')
qa!
VIM
mkdir "$work/job"
printf 'input,AREA.SC1\r\npolly\r\n' >"$work/job/night.DAT"
(cd "$work/job" && PATH=$(dirname "$kav"):$PATH vim -N -u NONE -i NONE -es -S "$work/quickfix.vim" \
  night.DAT </dev/null >/dev/null 2>&1)
printf '%s\n' 'night.DAT:1:w:input file "AREA.SC1" does not exist' \
  'night.DAT:2:w:"polly" is read as a comment; did you mean "poly"?' >"$work/expected"
diff "$work/expected" "$work/job/found" >&2 || {
  echo "vim_syntax_test: the guide's quickfix lines do not list kav --check's findings" >&2
  exit 1
}
