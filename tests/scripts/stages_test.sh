#!/usr/bin/env bash
# The stage runner of scripts/test: a failing stage does not stop the stages after it, a failing
# command inside a stage ends that stage only, and the report fails when any stage failed.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Each scenario runs as its own script, as scripts/test does, so that errexit behaves as there.
run_scenario() {
  local body=$1 out=$2
  printf '%s\n' 'set -euo pipefail' ". '$root/scripts/stages.sh'" "work='$work'" "$body" >"$work/scenario.sh"
  set +e
  bash "$work/scenario.sh" >"$out" 2>&1
  local status=$?
  set -e
  cat "$out"
  return "$status"
}

status=0
run_scenario '
first() { touch "$work/first"; }
middle() { false; touch "$work/middle-went-on"; }
last() { touch "$work/last"; }
run_stage "first" first
run_stage "middle" middle
run_stage "last" last
stage_failed "middle" || exit 11
! stage_failed "first" || exit 12
stages_report' "$work/out" || status=$?
[ "$status" -ne 0 ] || fail "the report passed although a stage failed"
[ "$status" -ne 11 ] && [ "$status" -ne 12 ] || fail "stage_failed answered wrongly ($status)"
[ -e "$work/first" ] && [ -e "$work/last" ] || fail "a stage after the failing one did not run"
[ ! -e "$work/middle-went-on" ] || fail "the failing stage went on after its failing command"
grep -q '^== failed stages: middle$' "$work/out" || fail "the failed stage is not named"
grep -q '^stages: 2 passed, 1 failed$' "$work/out" || fail "no count line"

run_scenario '
run_stage "one" true
run_stage "two" true
stages_report' "$work/out2" || fail "the report failed although every stage passed"
grep -q '^== all stages passed$' "$work/out2" || fail "no all-passed line"

# scripts/test runs its stages through the runner and ends with the report.
[ "$(grep -vE '^\s*(#|$)' scripts/test | tail -n 1)" = "stages_report" ] || fail "scripts/test does not end with the report"
! grep -qE '^\s*exit [1-9]' scripts/test || fail "scripts/test stops early somewhere"
echo "stage handling: ok"
