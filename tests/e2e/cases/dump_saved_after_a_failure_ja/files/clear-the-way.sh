#!/bin/sh
# Clears the way for the dump it is asked to open: the folder in its place goes.
rm -r -- "$1"
