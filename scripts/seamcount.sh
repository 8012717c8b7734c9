#!/usr/bin/env bash
# Counts how often the core and the framework still name single games instead of asking the
# running game's record (core/gamehooks.h):
#   - game-id names (gidschafkopf, ...) used in core/ and framework/ (their one definition
#     in core/central.h not counted),
#   - game numbers compared in the framework (game == 9, case labels of a switch on gameid()),
#   - link fields named after a game, or whose line names one, in core/ and framework/ headers.
# And how often the table view and the shell (tableview/, shell/) still tell games apart:
#   - game-id names used there,
#   - game numbers compared (game == 5, cg.gameid != 8, ...),
#   - calls of the game predicates of tableview/tablegames.h (tg::skat(), ...).
# Prints the counts per folder and the sum of all. With --check, fails when the sum is above the
# figure in scripts/seamcount.limit: the count may only shrink. Lower the figure when a
# change makes it smaller.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

games='maumau|skat|schwimmen|romme|canasta|doppelkopf|schafkopf|schnapsen|poker|blackjack|66|174|jass|hearts|ginrummy|war|gofish|oldmaid'
files=$(find core framework -name '*.h' -o -name '*.cpp' | sort)

# 1. game-id names; the enum lines "gidxxx = n," define them.
ids=$(grep -hoE "\bgid($games)\b|gid($games) = [0-9]+," $files | grep -cvE ' = [0-9]+,$' || true)

# 2. game numbers in the framework.
fwfiles=$(find framework -name '*.h' -o -name '*.cpp' | sort)
numbers=$(( $(grep -hoE "(gameid\(\)|\bgame(\(app\))?) *(==|!=|>=|<=|<|>) *([0-9]+|k[A-Z][A-Za-z]+)" $fwfiles | wc -l) +
             $(for f in $fwfiles; do
                 awk '/switch *\((app\.)?gameid\(\)\)/ { on = 1; next }
                      on && /^ *}/ { on = 0 }
                      on { n += gsub(/case [0-9]+:/, "") }
                      END { print n + 0 }' "$f"
               done | awk '{ s += $1 } END { print s + 0 }') ))

# 3. link fields named after a game, or whose own line names one.
named='[Ss]chafkopf|[Dd]oppelkopf|[Ss]kat|[Pp]oker|[Bb]lackjack|[Jj]ass|[Ss]chnapsen|[Hh]earts|[Mm]au ?[Mm]au|[Rr]omm(e|é)|[Cc]anasta|[Gg]in|[Gg]o ?[Ff]ish|[Oo]ld ?[Mm]aid|\bWar\b|[Ss]chwimmen'
hfiles=$(find core framework -name '*.h' | sort)
fields=$(grep -hE "^\s*std::function<.*>\s+\w+\s*;" $hfiles | grep -cE "$named" || true)

# 4. The table view and the shell: per folder, game-id names, game numbers compared and calls of
# the game predicates (tg::...).
viewtotal=0
for folder in tableview shell; do
  vfiles=$(find "$folder" -name '*.h' -o -name '*.cpp' | sort)
  vids=$({ grep -hoE "\bgid($games)\b" $vfiles || true; } | wc -l)
  vnumbers=$({ grep -hoE "(\b(game|gameid|cg\.gameid)\b|gameid\(\)) *(==|!=) *[0-9]+" $vfiles || true; } | wc -l)
  vcalls=$({ grep -hoE "\btg::[a-z0-9_]+ *\(" $vfiles || true; } | wc -l)
  vsum=$((vids + vnumbers + vcalls))
  echo "$folder: game-id names: $vids, game numbers: $vnumbers, tg:: calls: $vcalls, sum: $vsum"
  viewtotal=$((viewtotal + vsum))
done

total=$((ids + numbers + fields + viewtotal))
echo "core and framework: game-id names: $ids, framework game numbers: $numbers, game-named link fields: $fields; total: $total"

if [[ "${1:-}" == "--check" ]]; then
  limit=$(tr -dc '0-9' < scripts/seamcount.limit)
  if (( total > limit )); then
    echo "the count grew above $limit: ask the game's record (core/gamehooks.h) instead of naming a game" >&2
    exit 1
  fi
  echo "at most $limit: fine"
fi
