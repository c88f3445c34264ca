#!/usr/bin/env bash
# The end-to-end scripts tests/e2e/*.sh, in BRELK_E2E_LANES lanes (default 3) side by side.
#
#   tools/test-e2e.sh prepare   copies the Wine prefix once per lane; run it while no wineserver
#                               uses the prefix
#   tools/test-e2e.sh run       runs the scripts and removes the copies; exits non-zero when a
#                               script fails, after one line per script and a summary line
#
# A lane is a Wine session of its own, with its own Xvfb and its own copy of the prefix, so lanes
# see neither each other's windows nor each other's registry; each runs its share of the scripts
# one after another, each within BRELK_E2E_TIMEOUT seconds (default 300). A script runs from the
# repository root with BRELK_ROOT, BRELK_BUILD, WINEPREFIX, DISPLAY, BRELK_WINE_SESSION=1 and the
# other Wine variables set; exit code 0 passes. Logs go to build/test-logs/e2e-NAME.log.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
source "$here/wine-session.sh"
cd "$BRELK_ROOT"

lanes=${BRELK_E2E_LANES:-3}
[ "$lanes" -ge 1 ] 2>/dev/null || lanes=1
logs="$BRELK_BUILD/test-logs"
mkdir -p "$logs"

if [ "${1:-}" = prepare ]; then
    for k in $(seq "$lanes"); do
        rm -rf "$WINEPREFIX-e2e$k"
        cp -a "$WINEPREFIX" "$WINEPREFIX-e2e$k" || exit 1
    done
    exit 0
fi
[ "${1:-}" = run ] || {
    echo "usage: $0 prepare|run" >&2
    exit 2
}

shopt -s nullglob
scripts=(tests/e2e/*.sh)
shopt -u nullglob
if [ ${#scripts[@]} -eq 0 ]; then
    echo "no scripts in tests/e2e"
    exit 0
fi
status="$logs/e2e-status"
rm -rf "$status"
mkdir -p "$status"

# The scripts are dealt to the lanes in turn (script k to lane k mod lanes), always the same way:
# a lane's scripts share its prefix one after another, and some scripts depend on what the ones
# before them leave there (online_update fails when it follows itself in one prefix), so the
# order within a lane stays fixed rather than following the scripts' running times.
# lane K SCRIPT...: records "EXIT SECONDS" of each script in $status/NAME.
lane() {
    local script name runner begun
    export WINEPREFIX="$WINEPREFIX-e2e$1"
    shift
    unset DISPLAY BRELK_WINE_SESSION
    trap brelk_session_stop EXIT
    trap 'exit 130' INT TERM
    brelk_session_start || exit 1
    for script in "$@"; do
        name=$(basename "$script" .sh)
        runner=("$script")
        [ -x "$script" ] || runner=(bash "$script")
        begun=$SECONDS
        timeout --kill-after=10 "${BRELK_E2E_TIMEOUT:-300}" "${runner[@]}" \
            >"$logs/e2e-$name.log" 2>&1 </dev/null
        echo "$? $((SECONDS - begun))" >"$status/$name"
    done
}

declare -a share=() pids=()
for k in "${!scripts[@]}"; do share[k % lanes]+="${scripts[k]} "; done
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
for k in "${!share[@]}"; do
    # shellcheck disable=SC2086 # the lane's list of script paths
    (lane $((k + 1)) ${share[k]}) &
    pids+=($!)
done
wait "${pids[@]}"
pids=()

fails=()
for script in "${scripts[@]}"; do
    name=$(basename "$script" .sh)
    read -r rc secs <"$status/$name" 2>/dev/null || { rc=1 secs=0; }
    if [ "$rc" -eq 0 ]; then
        echo "e2e $name: ok ($secs s)"
    else
        echo "e2e $name: FAILED (exit $rc after $secs s)"
        tail -n 30 "$logs/e2e-$name.log" | sed 's/^/    /'
        fails+=("$name")
    fi
done
for k in $(seq "$lanes"); do rm -rf "$WINEPREFIX-e2e$k"; done
if [ ${#fails[@]} -eq 0 ]; then
    echo "${#scripts[@]} scripts in $lanes lanes"
else
    echo "${#fails[@]} of ${#scripts[@]} scripts failed: ${fails[*]}"
    exit 1
fi
