" Vim syntax file for kav's instruction files (.DAT) and macro files (.mac).
" Made from kav's keyword table by tests/testing/editor_syntax.cc: do not edit.
" An item (the text between commas and line ends) that is a keyword is coloured
" by its kind, the items after it on its line are its values, a quoted item is
" a text, and any other item is a comment, as kav reads it.
if exists('b:current_syntax')
  finish
endif
syntax case ignore
" A quoted text may run over several lines.
syntax sync fromstart

" Defined first: where a later item matches at the same place, it wins.
syntax match kavComment /\v%(^|,)[ \t]*\zs[^,]+/
syntax region kavString start=/\v%(^|,)[ \t]*\zs"/ end=/"/
syntax match kavNumber /\v%(^|,)[ \t]*\zs%([-+]?%(\d+\.?\d*|\.\d+)%([eEdD][-+]?\d+)?|\&[hH][0-9a-fA-F]+|\&[oO]?[0-7]+)/ contained
syntax match kavValueString /\v,[ \t]*\zs"[^"]*"/ contained

syntax match kavParameter1 /\v%(^|,)[ \t]*\zs%(lightcolor|filesize|fsnorth|heading|filter|object|class|north|pitch|range|rwyne|rwynw|rwyse|rwysw|scale|bank|dots|east|size|type|alt|dot|fsn|hdg|#|e|n|x|y|z)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueParameter1_1
syntax match kavValueParameter1_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavParameter0 /\v%(^|,)[ \t]*\zs%(delprompt|diagnose|dayline|center|dayoff|lights|all|x16|x4)\ze *%(,|\r?$)/
syntax match kavAction0 /\v%(^|,)[ \t]*\zs%(buildings|building|runways|hazard|report|rivers|runway|lines|polys|river|roads|atis|bldg|line|poly|road|save|taxi|atc|com|end|haz|ndb|rwy|vor)\ze *%(,|\r?$)/
syntax match kavParameter111 /\v%(^|,)[ \t]*\zs%(color|map)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueParameter111_1
syntax match kavValueParameter111_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueParameter111_2
syntax match kavValueParameter111_2 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueParameter111_3
syntax match kavValueParameter111_3 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavParameter15 /\v%(^|,)[ \t]*\zs%(custom|var)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueParameter15_1
syntax match kavValueParameter15_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueParameter15_2
syntax match kavValueParameter15_2 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavAction55 /\v%(^|,)[ \t]*\zs%(delete|locate|patch|del|loc)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction55_1
syntax match kavValueAction55_1 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueAction55_2
syntax match kavValueAction55_2 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavFile0 /\v%(^|,)[ \t]*\zs%(dir)\ze *%(,|\r?$)/
syntax match kavParameter11 /\v%(^|,)[ \t]*\zs%(relative|exact|rel)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueParameter11_1
syntax match kavValueParameter11_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueParameter11_2
syntax match kavValueParameter11_2 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavAction455 /\v%(^|,)[ \t]*\zs%(export|exp)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction455_1
syntax match kavValueAction455_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString nextgroup=kavValueAction455_2
syntax match kavValueAction455_2 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueAction455_3
syntax match kavValueAction455_3 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavParameter355 /\v%(^|,)[ \t]*\zs%(find)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueParameter355_1
syntax match kavValueParameter355_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString nextgroup=kavValueParameter355_2
syntax match kavValueParameter355_2 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueParameter355_3
syntax match kavValueParameter355_3 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavParameter2 /\v%(^|,)[ \t]*\zs%(freq|msg1|msg2|msg3|id)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueParameter2_1
syntax match kavValueParameter2_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString
syntax match kavAction1 /\v%(^|,)[ \t]*\zs%(gate)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction1_1
syntax match kavValueAction1_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavAction2 /\v%(^|,)[ \t]*\zs%(guils|point|ils)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction2_1
syntax match kavValueAction2_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString
syntax match kavAction45 /\v%(^|,)[ \t]*\zs%(import|imp)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction45_1
syntax match kavValueAction45_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString nextgroup=kavValueAction45_2
syntax match kavValueAction45_2 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavFile8 /\v%(^|,)[ \t]*\zs%(libdir|outdir|indir)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueFile8_1
syntax match kavValueFile8_1 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString
syntax match kavFile4 /\v%(^|,)[ \t]*\zs%(output|input|macro)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueFile4_1
syntax match kavValueFile4_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString
syntax match kavAction4 /\v%(^|,)[ \t]*\zs%(library|lib)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction4_1
syntax match kavValueAction4_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString
syntax match kavAction3654 /\v%(^|,)[ \t]*\zs%(replace)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction3654_1
syntax match kavValueAction3654_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString nextgroup=kavValueAction3654_2
syntax match kavValueAction3654_2 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString nextgroup=kavValueAction3654_3
syntax match kavValueAction3654_3 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueAction3654_4
syntax match kavValueAction3654_4 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString
syntax match kavAction551 /\v%(^|,)[ \t]*\zs%(setrange)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueAction551_1
syntax match kavValueAction551_1 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueAction551_2
syntax match kavValueAction551_2 /\v,[ \t]*%(%(lightcolor|buildings|delprompt|building|diagnose|filesize|relative|setrange|dayline|fsnorth|heading|library|replace|runways|center|custom|dayoff|delete|export|filter|hazard|import|libdir|lights|locate|object|outdir|output|report|rivers|runits|runway|class|color|exact|guils|indir|input|lines|macro|north|patch|pitch|point|polys|range|river|roads|runit|rwyne|rwynw|rwyse|rwysw|scale|units|atis|bank|bldg|dots|east|find|freq|gate|line|msg1|msg2|msg3|poly|road|save|size|taxi|type|all|alt|atc|com|del|dir|dot|end|exp|fsn|haz|hdg|ils|imp|lib|loc|map|ndb|rel|rwy|var|vor|x16|id|x4|#|e|n|x|y|z) *%(,|\r?$))@!%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber nextgroup=kavValueAction551_3
syntax match kavValueAction551_3 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString,kavNumber
syntax match kavParameter3 /\v%(^|,)[ \t]*\zs%(runits|runit|units)\ze *%(,|\r?$)/ skipwhite nextgroup=kavValueParameter3_1
syntax match kavValueParameter3_1 /\v,[ \t]*%("[^"]*"|[^,]*)/ contained contains=kavValueString

highlight default link kavComment Comment
highlight default link kavString String
highlight default link kavValueString String
highlight default link kavNumber Number
highlight default link kavAction Statement
highlight default link kavParameter Type
highlight default link kavFile PreProc
highlight default link kavValue Identifier
highlight default link kavParameter1 kavParameter
highlight default link kavValueParameter1_1 kavValue
highlight default link kavParameter0 kavParameter
highlight default link kavAction0 kavAction
highlight default link kavParameter111 kavParameter
highlight default link kavValueParameter111_1 kavValue
highlight default link kavValueParameter111_2 kavValue
highlight default link kavValueParameter111_3 kavValue
highlight default link kavParameter15 kavParameter
highlight default link kavValueParameter15_1 kavValue
highlight default link kavValueParameter15_2 kavValue
highlight default link kavAction55 kavAction
highlight default link kavValueAction55_1 kavValue
highlight default link kavValueAction55_2 kavValue
highlight default link kavFile0 kavFile
highlight default link kavParameter11 kavParameter
highlight default link kavValueParameter11_1 kavValue
highlight default link kavValueParameter11_2 kavValue
highlight default link kavAction455 kavAction
highlight default link kavValueAction455_1 kavValue
highlight default link kavValueAction455_2 kavValue
highlight default link kavValueAction455_3 kavValue
highlight default link kavParameter355 kavParameter
highlight default link kavValueParameter355_1 kavValue
highlight default link kavValueParameter355_2 kavValue
highlight default link kavValueParameter355_3 kavValue
highlight default link kavParameter2 kavParameter
highlight default link kavValueParameter2_1 kavValue
highlight default link kavAction1 kavAction
highlight default link kavValueAction1_1 kavValue
highlight default link kavAction2 kavAction
highlight default link kavValueAction2_1 kavValue
highlight default link kavAction45 kavAction
highlight default link kavValueAction45_1 kavValue
highlight default link kavValueAction45_2 kavValue
highlight default link kavFile8 kavFile
highlight default link kavValueFile8_1 kavValue
highlight default link kavFile4 kavFile
highlight default link kavValueFile4_1 kavValue
highlight default link kavAction4 kavAction
highlight default link kavValueAction4_1 kavValue
highlight default link kavAction3654 kavAction
highlight default link kavValueAction3654_1 kavValue
highlight default link kavValueAction3654_2 kavValue
highlight default link kavValueAction3654_3 kavValue
highlight default link kavValueAction3654_4 kavValue
highlight default link kavAction551 kavAction
highlight default link kavValueAction551_1 kavValue
highlight default link kavValueAction551_2 kavValue
highlight default link kavValueAction551_3 kavValue
highlight default link kavParameter3 kavParameter
highlight default link kavValueParameter3_1 kavValue

let b:current_syntax = 'kav'
