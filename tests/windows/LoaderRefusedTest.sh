#!/usr/bin/env bash
# A machine whose kernel runs no 32-bit program fails the 32-bit Wine tests with one line that
# says so, and runs nothing. Such a kernel refuses the loader as it refuses a 32-bit program for
# a processor that does not exist, which stands in for it here.
# Usage: LoaderRefusedTest.sh RUN_UNDER_WINE ANY_PROGRAM
set -euo pipefail
run_under_wine=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
loader=$scratch/wine
cp "$2" "$loader"
chmod 755 "$loader"
# A 32-bit ELF (class 1) whose machine field is 0xbeef.
printf '\001' | dd of="$loader" bs=1 seek=4 conv=notrunc status=none
printf '\357\276' | dd of="$loader" bs=1 seek=18 conv=notrunc status=none

status=0
said=$(bash "$run_under_wine" "$loader" "$scratch/prefix" touch "$scratch/ran" 2>&1) || status=$?
expected="RunUnderWine: this machine cannot run 32-bit programs (its kernel refuses $loader), so the 32-bit Windows game cannot be tested here"
[ $status -ne 0 ] || { echo "FAIL: it passed"; exit 1; }
[ "$said" = "$expected" ] || { printf 'FAIL: it said\n%s\ninstead of\n%s\n' "$said" "$expected"; exit 1; }
[ ! -e "$scratch/prefix" ] && [ ! -e "$scratch/ran" ] || { echo "FAIL: it went on"; exit 1; }
echo "ok: $said"
