#!/usr/bin/env bash
# Lists the lines of the table view that assign core state: the stacks, their mirrors and the
# move queue, the queue's count, the hover and pick values, the table state, the game object
# and the meld table. The table view reports to the core instead (glu::reportpick,
# glu::landcard, central::fullsizecards, ...). Prints the lines; fails when there are any.
#
# Usage: scripts/viewwrites.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if grep -nE '\b(glu::)?(stacks|startstacks|movequeue)\(\)\[[^]]*\][.a-z\[\]0-9]*\s*(=[^=]|\+=|-=|\+\+|--)|\b(movecount|hovercard|pickedstack|pickedslot|aStatus)\(?\)?\s*(=[^=]|\+=|-=|\+\+|--)|\b(cg\(\)\.[a-z.]+|k12\(\)\.[a-z]+)\s*(=[^=]|\+=|-=|\+\+|--)' tableview/*.cpp; then
  echo "the table view writes core state: report it to the core instead" >&2
  exit 1
fi
