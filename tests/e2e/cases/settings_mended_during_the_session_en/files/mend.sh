#!/bin/sh
# The user mends the settings file: the second FightFunc line goes.
sed -i 5d "$1"
