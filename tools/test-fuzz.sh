#!/usr/bin/env bash
# Runs each libFuzzer target of the fuzz preset (build/fuzz/tests/fuzz) for BRELK_FUZZ_SECONDS
# (default 20), all side by side (each is single-threaded). New inputs go to the cached corpus
# build/fuzz/corpus/NAME; the committed seeds tests/fuzz/corpus/NAME are only read; an input that
# fails is kept in build/fuzz/artifacts/NAME/. Exits non-zero when a target fails, after one line
# per target and a summary line; logs go to build/test-logs/fuzz-NAME.log.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build="$root/build"
logs="$build/test-logs"
secs=${BRELK_FUZZ_SECONDS:-20}
mkdir -p "$logs"

# The longest input libFuzzer makes for a target. The performance block reader takes two
# blocks, each able to outgrow the sampler's first 8 KiB buffer and one growth step.
max_len() {
    case $1 in
    fuzz_perf_block) echo 32768 ;;
    fuzz_picture) echo 65536 ;;
    fuzz_module_list) echo 16384 ;;
    *) echo 8192 ;;
    esac
}

mapfile -t targets < <(find "$build/fuzz/tests/fuzz" -maxdepth 1 -type f -executable | sort)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no targets in build/fuzz/tests/fuzz"
    exit 1
fi
declare -A pids=()
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
for target in "${targets[@]}"; do
    name=$(basename "$target")
    corpus="$build/fuzz/corpus/$name" artifacts="$build/fuzz/artifacts/$name/"
    dirs=("$corpus")
    [ -d "tests/fuzz/corpus/$name" ] && dirs+=("tests/fuzz/corpus/$name")
    mkdir -p "$corpus" "$artifacts"
    timeout --kill-after=10 $((secs + 120)) "$target" -max_total_time="$secs" \
        -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts" "${dirs[@]}" >"$logs/fuzz-$name.log" 2>&1 </dev/null &
    pids[$name]=$!
done
fails=()
for name in "${!pids[@]}"; do
    if wait "${pids[$name]}"; then
        echo "fuzz $name: ok"
    else
        echo "fuzz $name: FAILED (inputs that fail are kept in build/fuzz/artifacts/$name/)"
        tail -n 40 "$logs/fuzz-$name.log" | sed 's/^/    /'
        fails+=("$name")
    fi
done
pids=()
if [ ${#fails[@]} -eq 0 ]; then
    echo "${#targets[@]} targets x $secs s"
else
    echo "${#fails[@]} of ${#targets[@]} targets failed: ${fails[*]}"
    exit 1
fi
