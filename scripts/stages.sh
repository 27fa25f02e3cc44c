# Stage runner shared by scripts/test (sourced, not run). Each stage runs to its end whatever the
# stages before it did; the report at the end names the stages that failed, with each stage's time.
#   run_stage NAME COMMAND [ARGS...]   runs the command, records its status and time
#   stage_failed NAME                  true when that stage ran and failed (for stages that depend on it)
#   stages_report                      prints the table and returns 1 when any stage failed
_stage_names=()
_stage_status=()
_stage_seconds=()

run_stage() {
  local name=$1; shift
  local start=$SECONDS status=0
  echo "== $name"
  # A subshell with errexit on, so that a failing command ends that stage only. It stands alone
  # (not left of || or &&), since bash turns errexit off for commands there.
  local errexit=0
  case $- in *e*) errexit=1 ;; esac
  set +e
  ( set -e; "$@" )
  status=$?
  [ "$errexit" = 1 ] && set -e
  _stage_names+=("$name")
  _stage_status+=("$status")
  _stage_seconds+=("$((SECONDS - start))")
  if [ "$status" -ne 0 ]; then echo "== $name FAILED (exit $status)"; fi
  return 0
}

stage_failed() {
  local i
  for i in "${!_stage_names[@]}"; do
    if [ "${_stage_names[$i]}" = "$1" ] && [ "${_stage_status[$i]}" -ne 0 ]; then return 0; fi
  done
  return 1
}

stages_report() {
  local i failed=()
  echo "== stages"
  for i in "${!_stage_names[@]}"; do
    local verdict=ok
    if [ "${_stage_status[$i]}" -ne 0 ]; then verdict="FAILED (exit ${_stage_status[$i]})"; failed+=("${_stage_names[$i]}"); fi
    printf '   %-22s %6ss  %s\n' "${_stage_names[$i]}" "${_stage_seconds[$i]}" "$verdict"
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "== failed stages: ${failed[*]}"
  else
    echo "== all stages passed"
  fi
  echo "stages: $(( ${#_stage_names[@]} - ${#failed[@]} )) passed, ${#failed[@]} failed"
  [ ${#failed[@]} -eq 0 ]
}
