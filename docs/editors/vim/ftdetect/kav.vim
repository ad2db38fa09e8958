" kav's instruction files (.DAT) and macro files (.mac).
autocmd BufRead,BufNewFile *.DAT,*.dat,*.mac set filetype=kav
