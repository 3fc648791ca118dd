#!/usr/bin/env bash
# Runs the benchmark programs of bench/ with `kypselida run`, checks their
# output against bench/README.md, and prints for each the wall time, the
# processor time (user + system) and the peak memory of the whole process
# (the median of five runs) and the rows of StrucTable2 the interpreter
# executed per second. With BENCH_BASE naming another build's kypselida, the
# two run alternately and the last column is the median ratio of their
# processor times (this build's over the other's).
set -uo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
tool=${BENCH_TOOL:-$build/kypselida}
runs=${BENCH_RUNS:-5}
base=${BENCH_BASE:-}
clock=$build/bench/timed_run
[ -x "$clock" ] || { echo "bench: $clock is missing: build the project with its tests first (make build)" >&2; exit 1; }

# The expected output of a program: its row of the table in bench/README.md.
expected() {
  awk -F'|' -v f="$1" '{ gsub(/^ +| +$/, "", $2); gsub(/^ +| +$/, "", $4) } $2 == f { print $4 }' \
    "$here/bench/README.md"
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# Processor seconds of one run of a tool on a program, its output left in $2.
cpu_of() {
  "$clock" "$2.time" "$2" "$2.err" "$1" run "$3" --stats
}

printf '%-16s %9s %9s %12s %14s %8s  %s\n' program "wall (s)" "cpu (s)" "peak (KiB)" "rows/s" "ratio" output
status=0
for program in "$here"/bench/*.psc; do
  name=$(basename "$program")
  want=$(expected "$name")
  walls=() cpus=() peaks=() rates=() ratios=() verdict=ok
  for _ in $(seq "$runs"); do
    out=$(mktemp)
    cpu_of "$tool" "$out" "$program"
    read -r _ wall peak user sys < <(grep '^TIME ' "$out.time")
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", u + s }')
    walls+=("$wall") cpus+=("$cpu") peaks+=("$peak")
    rates+=("$(awk '/^ticks /{ print $8 }' "$out.err")")
    got=$(sed 's/ *$//' "$out" | tr -s '\n' | sed '/^$/d')
    [ "$got" = "$want" ] || verdict="WRONG: «$got» (expected «$want»)"
    if [ -n "$base" ]; then
      cpu_of "$base" "$out" "$program"
      read -r _ _ _ user sys < <(grep '^TIME ' "$out.time")
      ratios+=("$(awk -v c="$cpu" -v u="$user" -v s="$sys" 'BEGIN { printf "%.3f", (u + s > 0) ? c / (u + s) : 0 }')")
    fi
    rm -f "$out" "$out.err" "$out.time"
  done
  [ "$verdict" = ok ] || status=1
  ratio=-
  [ -n "$base" ] && ratio=$(median "${ratios[@]}")
  printf '%-16s %9s %9s %12s %14s %8s  %s\n' "$name" "$(median "${walls[@]}")" "$(median "${cpus[@]}")" \
    "$(median "${peaks[@]}")" "$(median "${rates[@]}")" "$ratio" "$verdict"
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
