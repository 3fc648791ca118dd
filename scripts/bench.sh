#!/usr/bin/env bash
# Runs the benchmark programs of bench/ with `kypselida run`, checks their
# output against bench/README.md, and prints for each the wall time and the
# peak memory of the whole process (the median of five runs) and the rows of
# StrucTable2 the interpreter executed per second.
set -uo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
tool=${BENCH_TOOL:-$build/kypselida}
runs=${BENCH_RUNS:-5}

# The expected output of a program: its row of the table in bench/README.md.
expected() {
  awk -F'|' -v f="$1" '{ gsub(/^ +| +$/, "", $2); gsub(/^ +| +$/, "", $4) } $2 == f { print $4 }' \
    "$here/bench/README.md"
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

printf '%-16s %10s %12s %14s  %s\n' program "wall (s)" "peak (KiB)" "rows/s" output
status=0
for program in "$here"/bench/*.psc; do
  name=$(basename "$program")
  want=$(expected "$name")
  walls=() peaks=() rates=() verdict=ok
  for _ in $(seq "$runs"); do
    out=$(mktemp) err=$(mktemp)
    /usr/bin/time -f 'TIME %e %M' -o "$err.time" "$tool" run "$program" --stats >"$out" 2>"$err"
    read -r _ wall peak < <(grep '^TIME ' "$err.time")
    walls+=("$wall") peaks+=("$peak")
    rates+=("$(awk '/^ticks /{ print $8 }' "$err")")
    got=$(sed 's/ *$//' "$out" | tr -s '\n' | sed '/^$/d')
    [ "$got" = "$want" ] || verdict="WRONG: «$got» (expected «$want»)"
    rm -f "$out" "$err" "$err.time"
  done
  [ "$verdict" = ok ] || status=1
  printf '%-16s %10s %12s %14s  %s\n' "$name" "$(median "${walls[@]}")" "$(median "${peaks[@]}")" \
    "$(median "${rates[@]}")" "$verdict"
done

# The flowchart window on a program of 300 procedures, when the IDE was built.
if [ -x "$build/tests/ide/ide_chart_bench" ]; then
  echo
  QT_QPA_PLATFORM=offscreen "$build/tests/ide/ide_chart_bench" 300
fi

# The expression evaluator on its own, when the benchmark library was found.
if [ -x "$build/bench/expr_bench" ]; then
  echo
  "$build/bench/expr_bench" --benchmark_min_time=0.2
fi
# Typing into a 5000-line program in the program editor, when the IDE was built.
if [ -x "$build/bench/typing_bench" ]; then
  echo
  "$build/bench/typing_bench"
fi
exit $status
