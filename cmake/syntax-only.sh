#!/bin/sh
# Compiler launcher of the include checks (cmake/include_check.cmake): the
# compile runs with -fsyntax-only, which writes no object; an empty file is
# left where the object would be, so that ninja takes the check as done
# until a file it read changes (the dependency file is still written).
object=""
previous=""
for argument in "$@"; do
  [ "$previous" = "-o" ] && object="$argument"
  previous="$argument"
done
"$@" || exit
[ -z "$object" ] || : >"$object"
