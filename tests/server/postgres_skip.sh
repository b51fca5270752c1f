#!/usr/bin/env bash
# With no PostgreSQL server program the start script says why in one line and succeeds, and the
# server suite's PostgreSQL half skips with that reason while the run passes.
set -euo pipefail
script=$1
suite=$2
dir=$3
rm -rf "$dir"
said=$(TD_REQUIRE_POSTGRES=0 TD_POSTGRES_BIN=/nonexistent "$script" start "$dir")
echo "$said"
[ "$said" = "PostgreSQL tests skipped: no PostgreSQL server program found (Debian's postgresql package; scripts/setup installs it)" ]
out=$(TD_TEST_POSTGRES= TD_TEST_POSTGRES_DIR="$dir" "$suite" --gtest_filter='Engines/ServerTest.ServerTimeIsTheServersClock/*')
echo "$out" | grep -q "PostgreSQL tests skipped: no PostgreSQL server program found"
echo "$out" | grep -q "\[  PASSED  \] 1 test"
echo "$out" | grep -q "\[  SKIPPED \] 1 test"
"$script" stop "$dir"
rm -rf "$dir"
echo "skip reported, run passed"
