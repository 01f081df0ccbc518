== A
	bad
  * [oops
$x = "
@Say character=: ""
if ((
