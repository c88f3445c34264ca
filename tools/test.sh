#!/usr/bin/env bash
# Installs what is missing (tools/setup-deps.sh), makes the Wine prefix, builds every preset and
# runs every suite:
#   native  ctest of the native preset: the unit tests under AddressSanitizer and UBSan (label
#           unit) and the repository's checks (label check: generated artwork and regions,
#           clang-format, include floors)
#   win32   ctest of the win32 preset: the Win32 test program under Wine (labels wine, online)
#   win64   the same for the win64 preset
#   e2e     the end-to-end scripts tests/e2e/*.sh in lanes (tools/test-e2e.sh), on the win64 build
#   fuzz    each libFuzzer target of the fuzz preset for a bounded time (tools/test-fuzz.sh)
# All presets build side by side from the start; the native and fuzz suites start as soon as
# their builds end. The Wine suites start once every build has ended, since their cases and
# scripts hold timing bounds (such as the largest gap between message pumps) that a machine busy
# compiling can break: the win32 and win64 suites one after the other in one Wine session (a
# private Xvfb unless DISPLAY is set, one persistent wineserver), beside the e2e lanes.
# Prints one line per suite with its build and test times and the whole run's time;
# exits non-zero when any suite fails.
#
# Settings: BRELK_JOBS (jobs of each build and ctest run, default the processor count),
# BRELK_FUZZ_SECONDS (per target, default 20), BRELK_E2E_TIMEOUT (per script, default 300 s),
# BRELK_E2E_LANES (end-to-end scripts run side by side, default 3), and those of
# tools/wine-env.sh.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
source "$here/wine-session.sh"
cd "$BRELK_ROOT"

jobs=${BRELK_JOBS:-$(nproc)}
logs="$BRELK_BUILD/test-logs"
rm -rf "$logs"
mkdir -p "$logs/results"

# The suites, in the order of the summary: the test presets, then the e2e lanes and the fuzzer.
mapfile -t wine_presets < <(ctest --list-presets 2>/dev/null |
    sed -n 's/^  "\([^"]*\)".*/\1/p' | grep -vx native)
suites=(native "${wine_presets[@]}" e2e fuzz)
builds=(native win32 win64 fuzz)

section() { printf '\n==== %s ====\n' "$1"; }
# result SUITE PASS|FAIL|SKIP DETAIL
result() { printf '%-7s %-4s  %s\n' "$1:" "$2" "$3" >"$logs/results/$1"; }

# Background jobs by process id; the loop at the end waits for whichever ends first.
declare -A job_name=() job_start=() build_secs=() done_rc=()
start() {
    local name=$1
    shift
    "$@" &
    job_name[$!]=$name
    job_start[$name]=$SECONDS
}

build() {
    { cmake --preset "$1" && cmake --build --preset "$1" -j "$jobs"; } >"$logs/build-$1.log" 2>&1
}

# suite NAME BUILD COMMAND...: the suite's output goes to suite-NAME.out; its result line gives
# the command's last line of output and the build and test times.
suite() {
    local name=$1 secs=${build_secs[$2]:-0} begun=$SECONDS out="$logs/suite-$1.out"
    shift 2
    if "$@" >"$out" 2>&1; then
        result "$name" PASS "$(tail -n 1 "$out") (build $secs s, test $((SECONDS - begun)) s)"
    else
        result "$name" FAIL "$(tail -n 1 "$out") (build $secs s, test $((SECONDS - begun)) s; see $out)"
    fi
}

# A ctest run; no second attempt: a case that passes only then is a fault a user can meet. A case
# that does not end is named by the watchdog (tools/case_watchdog.py) in the log.
run_ctest() {
    local count
    count=$(ctest --preset "$1" -N | sed -n 's/^Total Tests: //p')
    ctest --preset "$1" -j "$jobs" >"$logs/ctest-$1.log" 2>&1
    local rc=$?
    tail -n 3 "$logs/ctest-$1.log"
    if [ "$rc" -ne 0 ]; then
        grep -m1 -o 'watchdog: [^ ]* did not end' "$logs/ctest-$1.log"
        echo "failed; see $logs/ctest-$1.log"
        return 1
    fi
    echo "${count:-0} tests"
}

finish() {
    local pid
    for pid in "${!job_name[@]}"; do kill "$pid" 2>/dev/null; done
    brelk_session_stop
}
trap finish EXIT
trap 'exit 130' INT TERM

section setup
"$here/setup-deps.sh" || {
    echo "test: installing the dependencies failed" >&2
    exit 1
}
# A fresh prefix takes about half a minute: made while the code compiles.
make_prefix() { brelk_wine_prefix_ensure >"$logs/wineprefix.log" 2>&1; }
start prefix make_prefix
for preset in "${builds[@]}"; do start "build-$preset" build "$preset"; done
builds_left=${#builds[@]}

# The Wine suites wait for every build and the session, and run one at a time.
wine_ready=() wine_busy=
session=
next_wine_suite() {
    [ -z "$wine_busy" ] && [ -n "$session" ] && [ "$builds_left" -eq 0 ] &&
        [ ${#wine_ready[@]} -gt 0 ] || return 0
    wine_busy=${wine_ready[0]}
    wine_ready=("${wine_ready[@]:1}")
    if [ "$session" = up ]; then
        start "suite-$wine_busy" suite "$wine_busy" "$wine_busy" run_ctest "$wine_busy"
    else
        start "suite-$wine_busy" result "$wine_busy" FAIL "the Wine session did not start"
    fi
}
e2e_state=waiting # until every build has ended and the lanes' prefixes are there
next_e2e() {
    [ "$e2e_state" = prepared ] && [ "$builds_left" -eq 0 ] || return 0
    e2e_state=started
    if [ "${done_rc[build-win64]}" -eq 0 ]; then
        start suite-e2e suite e2e win64 "$here/test-e2e.sh" run
    else
        result e2e FAIL "the win64 build failed"
    fi
}

while [ ${#job_name[@]} -gt 0 ]; do
    wait -n -p pid "${!job_name[@]}"
    rc=$?
    name=${job_name[$pid]}
    unset "job_name[$pid]"
    done_rc[$name]=$rc
    secs=$((SECONDS - job_start[$name]))
    case $name in
    build-*)
        preset=${name#build-}
        build_secs[$preset]=$secs
        builds_left=$((builds_left - 1))
        echo "build $preset: exit $rc after $secs s"
        if [ "$rc" -ne 0 ]; then
            tail -n 40 "$logs/build-$preset.log"
            result "$preset" FAIL "build failed after $secs s (log: $logs/build-$preset.log)"
        elif [ "$preset" = native ]; then
            start suite-native suite native native run_ctest native
        elif [ "$preset" = fuzz ]; then
            start suite-fuzz suite fuzz fuzz "$here/test-fuzz.sh"
        else
            wine_ready+=("$preset")
        fi
        ;;
    prefix)
        echo "wine prefix: exit $rc after $secs s"
        [ "$rc" -eq 0 ] || cat "$logs/wineprefix.log"
        # The lanes' copies are made while no server uses the prefix; then the session starts.
        if [ "$rc" -eq 0 ] && "$here/test-e2e.sh" prepare; then
            e2e_state=prepared
        else
            result e2e FAIL "no Wine prefix for the end-to-end lanes"
        fi
        if [ "$rc" -eq 0 ] && brelk_session_start; then session=up; else session=failed; fi
        ;;
    suite-*)
        echo "suite ${name#suite-}: exit $rc after $secs s"
        [ "$name" = "suite-$wine_busy" ] && wine_busy=
        ;;
    esac
    next_wine_suite
    next_e2e
done
brelk_session_stop

for s in "${suites[@]}"; do
    [ -f "$logs/suite-$s.out" ] && section "$s" && cat "$logs/suite-$s.out"
done

section summary
passed=0 failed=0 skipped=0
for s in "${suites[@]}"; do
    line="$logs/results/$s"
    # A suite that left no line was ended before it could give one.
    [ -f "$line" ] || result "$s" FAIL "ended without a result"
    cat "$line"
    case $(awk '{print $2}' "$line") in
    PASS) passed=$((passed + 1)) ;;
    FAIL) failed=$((failed + 1)) ;;
    *) skipped=$((skipped + 1)) ;;
    esac
done
echo "suites: $passed passed, $failed failed, $skipped skipped (whole run $SECONDS s)"
[ "$failed" -eq 0 ]
