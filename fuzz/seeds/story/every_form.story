@character Lia color=#E07A5F portraits=a,b
@var n = 0
@tag t start="{" end="}" open="<b>" close="</b>"
== A
Lia (a) [once nowait count=2]: x {$n}  #i1
? : q
  * [once if ($n > 1 and not $n == 3) or $n != 2] c
      $n += 1
      -> A
if $n
  call B
else if $n < 0
  return
else
  stop
== B
@wait 1
@music stop fade=1
call X.Y 1
