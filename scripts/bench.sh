#!/usr/bin/env bash
# Times the command-line tool on the benchmark programs of bench/: wall time
# and peak memory of the whole process, the median of five runs.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
tool="$build/kypselida"
verb=${BENCH_VERB:-check}

printf '%-16s %-6s %10s %12s\n' program verb "wall (s)" "peak (KiB)"
for program in "$here"/bench/*.psc; do
  walls=() peaks=()
  for _ in 1 2 3 4 5; do
    stats=$( { /usr/bin/time -f '%e %M' "$tool" "$verb" "$program" >/dev/null; } 2>&1 | tail -n 1)
    walls+=("${stats% *}") peaks+=("${stats#* }")
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
  printf '%-16s %-6s %10s %12s\n' "$(basename "$program")" "$verb" "$(median "${walls[@]}")" "$(median "${peaks[@]}")"
done

# The expression evaluator on its own, when the benchmark library was found.
if [ -x "$build/bench/expr_bench" ]; then
  echo
  "$build/bench/expr_bench" --benchmark_min_time=0.2
fi
