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

# The oldest clang that compiles the whole tree (the window library among
# what the project and alarm file targets link).
oldest_clang=14

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The major version of the clang++ named $1, or nothing.
clang_major() {
  "$1" -dumpversion 2>/dev/null | sed -n 's/^\([0-9]*\).*/\1/p'
}

# The clang++ to build with: the platform's own when it is new enough, else
# the newest versioned one installed that is.
pick_clang() {
  local candidates=(clang++)
  local versioned
  versioned="$(compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -t- -k2 -nr -u || true)"
  [ -n "$versioned" ] && mapfile -t -O 1 candidates <<<"$versioned"
  local candidate major
  for candidate in "${candidates[@]}"; do
    command -v "$candidate" >/dev/null || continue
    major="$(clang_major "$candidate")"
    if [ -n "$major" ] && [ "$major" -ge "$oldest_clang" ]; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

if ! cxx="$(pick_clang)"; then
  # Debian's default clang; a release older than the tree needs gets the
  # oldest one that is new enough beside it.
  $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
  cxx="$(pick_clang)" || {
    $sudo apt-get install -y -qq --no-install-recommends "clang-$oldest_clang" \
      "libclang-rt-$oldest_clang-dev"
    cxx="$(pick_clang)"
  } || { echo "No clang $oldest_clang or newer could be installed." >&2; exit 1; }
fi
major="$(clang_major "$cxx")"

# libFuzzer's runtime comes in a package of its own on some releases.
if [ ! -f "$("$cxx" -print-file-name=libclang_rt.fuzzer-x86_64.a)" ] &&
   [ ! -f "$("$cxx" -print-file-name="lib/linux/libclang_rt.fuzzer-x86_64.a")" ] &&
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
     "$cxx" -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  $sudo apt-get install -y -qq --no-install-recommends "libclang-rt-$major-dev"
fi
echo "Fuzzing with $(command -v "$cxx") ($("$cxx" --version | head -n 1))"

# A build folder made with another compiler starts anew.
cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)"
if [ -n "$cached" ] && [ "$cached" != "$(command -v "$cxx")" ]; then
  rm -f "$build/CMakeCache.txt"
  rm -rf "$build/CMakeFiles"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$(command -v "$cxx")" \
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
