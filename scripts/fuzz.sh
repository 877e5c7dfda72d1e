#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer: builds the targets of
# tests/fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer on
# everything) in a build folder of their own, then runs each for a given time,
# starting from its seed corpus and regression inputs.
#
#   scripts/fuzz.sh [-t seconds-per-target] [-j parallel-targets] [target ...]
#
# Targets default to all of them (fuzz_datatext, fuzz_reply, ...). New inputs
# collect in <build>/fuzz-corpus/<target>; a crash leaves its input in
# <build>/fuzz-artifacts/<target>/, and once mended it belongs in
# tests/fuzz/regressions/<target>/ so that CTest replays it from then on.
# Each target's executed runs are printed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ARMDECK_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds=60
jobs=1
while getopts "t:j:" option; do
  case "$option" in
    t) seconds="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    *) echo "usage: $0 [-t seconds] [-j jobs] [target ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

all_targets=()
for source in "$root"/tests/fuzz/*_fuzz.cpp; do
  name="$(basename "$source" _fuzz.cpp)"
  all_targets+=("fuzz_$name")
done
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

# Debian's clang with its libFuzzer runtime (libclang-rt-*-dev or the clang
# package itself, by release).
if ! command -v clang++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends clang
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DARMDECK_FUZZ_ENGINE=ON -DARMDECK_BUILD_BENCH=OFF -DARMDECK_BUILD_FUZZ=OFF >/dev/null
nice -n 19 cmake --build "$build" --parallel "${ARMDECK_FUZZ_BUILD_JOBS:-3}" --target "${targets[@]}"

run_one() {
  local target="$1"
  local corpus="$build/fuzz-corpus/$target"
  local artifacts="$build/fuzz-artifacts/$target/"
  local log="$build/fuzz-logs/$target.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local options=()
  [ -f "$root/tests/fuzz/$target.dict" ] && options+=("-dict=$root/tests/fuzz/$target.dict")
  local status=0
  nice -n 19 "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts" "${options[@]}" \
    "$corpus" "$root/tests/fuzz/corpus/$target" "$root/tests/fuzz/regressions/$target" \
    >"$log" 2>&1 || status=$?
  local runs
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  if [ "$status" -eq 0 ]; then
    echo "$target: ${runs:-?} runs, no crash"
  else
    echo "$target: FAILED after ${runs:-?} runs (exit $status), see $log and $artifacts"
  fi
  return "$status"
}

failed=0
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
