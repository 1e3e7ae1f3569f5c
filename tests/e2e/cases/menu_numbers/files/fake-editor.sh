#!/bin/sh
# Records the arguments it was started with, one per line.
for arg in "$@"; do printf '%s\n' "$arg"; done >> editor-args.txt
