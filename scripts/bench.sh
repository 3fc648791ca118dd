#!/usr/bin/env bash
# Runs the benchmark programs headless and prints their timings.
set -euo pipefail
build=${1:-build}
echo "Το interpreter δεν είναι ακόμη διαθέσιμο: δεν υπάρχουν μετρήσεις."
