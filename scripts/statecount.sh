#!/usr/bin/env bash
# Counts the program-wide mutable state, per source folder:
#   - variables: mutable objects at namespace scope (also in anonymous namespaces and static at
#     file scope), read from a build's object files with nm: data and bss symbols (B b D d, and
#     the unique/weak objects u V of inline variables) outside the read-only sections (a
#     constexpr table of pointers lies in .data.rel.ro), without vtables, typeinfo, guard
#     variables, function-local statics (`f()::x`), string literals and sanitizer symbols.
#     A name the objects of several folders define (an inline variable) counts once, in the
#     folder of its first object. Constants with a constant initializer lie in read-only data
#     and are not counted; a `const` object that needs a run-time initializer (a const
#     std::string) is, so make such tables constexpr or string_view.
#   - extern declarations: `extern` lines in the sources' headers and units that are neither
#     const nor constexpr (nor `extern "C"`).
#   - reset functions: the functions that put program-wide state back (named
#     `reset..._for_test`, `..._reset_for_test` or `resetworld`).
# platform/ (the SDL layer; its signal-handler state may stay) is shown but not counted in
# the totals. Prints the counts per folder and the totals. With --check, fails when a total
# lies above its limit in scripts/statecount.limit.
#
# Usage: scripts/statecount.sh [--check] [build folder]   (default: build/test, then
# build/release; the build must have compiled the libraries).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

check=0
if [[ "${1:-}" == "--check" ]]; then check=1; shift; fi
build="${1:-}"
if [[ -z "$build" ]]; then
  for b in build/test build/release; do
    if [[ -d "$b/CMakeFiles/rovi_core.dir" ]]; then build="$b"; break; fi
  done
fi
if [[ -z "$build" || ! -d "$build/CMakeFiles/rovi_core.dir" ]]; then
  echo "statecount: no build with the libraries' objects (give the build folder)" >&2
  exit 2
fi

folders=(core games net tableview framework shell platform)
declare -A vars externs resets

# Folder of an object file: the source folder under the library's .dir (platform/sys counts as
# platform, framework/gl as framework).
# A unity build's batches (Unity/unity_<n>_cxx.cxx.o) take the folder of their library.
objfolder() {
  local rel="${1#*.dir/}"
  if [[ "$rel" == Unity/* ]]; then
    local lib="${1%%.dir/*}"
    case "${lib##*/}" in
      rovi_fwmodel | rovi_fwgl) echo framework ;;
      rovi_base | rovi_platform) echo platform ;;
      rovi_*) echo "${lib##*/rovi_}" ;;
    esac
    return
  fi
  echo "${rel%%/*}"
}

# One line "folder<TAB>symbol" per variable of every object; the first folder of a name keeps it.
list=$(find "$build/CMakeFiles" -path '*rovi_*.dir/*' -name '*.o' | sort | while IFS= read -r obj; do
  folder=$(objfolder "$obj")
  case " ${folders[*]} " in *" $folder "*) ;; *) continue ;; esac
  nm -C --defined-only -f sysv "$obj" 2>/dev/null |
    awk -F'|' '{ c = $3; gsub(/ /, "", c); s = $7; gsub(/ /, "", s) }
               c ~ /^[BbDdVu]$/ && s !~ /^\.(rodata|data\.rel\.ro)/ { n = $1; sub(/ +$/, "", n); print n }' |
    sed -e 's/(anonymous namespace)/{anonymous}/g' -e 's/\[abi:cxx11\]//g' |
    { grep -vE '^(vtable|typeinfo|VTT|construction vtable|guard variable|TLS init|TLS wrapper|std::)|\)( const)?::|^_?_?(asan|ubsan|sancov|odr_asan)|^\.L|^__|^_GLOBAL_|^DW\.' || true; } |
    sed -e ':a' -e 's/<[^<>]*>//' -e 'ta' | sort -u | sed "s/^/$folder\t/"
done | awk -F'\t' '!seen[$2]++')
[[ -n "${STATECOUNT_LIST:-}" ]] && echo "$list" | sed 's/^/  /;s/\t/: /'
for folder in "${folders[@]}"; do
  vars[$folder]=$(echo "$list" | awk -F'\t' -v f="$folder" '$1 == f' | grep -c . || true)
done

for folder in "${folders[@]}"; do
  files=$(find "$folder" -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)
  [[ -z "$files" ]] && continue
  externs[$folder]=$({ grep -hE '^\s*extern\b' $files || true; } |
                      { grep -vE '\bconst\b|\bconstexpr\b|extern "C"' || true; } | wc -l)
  resets[$folder]=$({ grep -hoE '^\s*(inline\s+)?void\s+(\w*::)?(reset\w*_for_test|\w+_reset_for_test|resetworld)\s*\(\s*\)\s*[{;]' $files || true; } |
                     { grep -vE ';$' || true; } | wc -l)
done

tv=0; te=0; tr=0
for folder in "${folders[@]}"; do
  v=${vars[$folder]:-0}; e=${externs[$folder]:-0}; r=${resets[$folder]:-0}
  note=""
  if [[ "$folder" == platform ]]; then
    note=" (not counted)"
  else
    tv=$((tv + v)); te=$((te + e)); tr=$((tr + r))
  fi
  echo "$folder: variables: $v, extern declarations: $e, reset functions: $r$note"
done
echo "total without platform: variables: $tv, extern declarations: $te, reset functions: $tr"

if (( check )); then
  read -r lv le lr < <(grep -vE '^\s*#' scripts/statecount.limit | tr -s ' \t' ' ' | head -1)
  fail=0
  (( tv > lv )) && { echo "mutable variables above $lv: put them in the world (core/world.h) or make them constant" >&2; fail=1; }
  (( te > le )) && { echo "extern mutable declarations above $le" >&2; fail=1; }
  (( tr > lr )) && { echo "reset functions above $lr: one reset per owner" >&2; fail=1; }
  exit $fail
fi
