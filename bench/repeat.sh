#!/usr/bin/env bash
# Runs one benchmark program several times, pinned to the given cores, and
# prints for each of its ratio lines and each run the minimum, median and
# maximum over the runs.
#   bench/repeat.sh [-n RUNS] [-c CORES] PROGRAM [benchmark options...]
# e.g. bench/repeat.sh -n 5 -c 2,3 build/bench/bench_transfer
set -euo pipefail
runs=5
cores=2,3
while getopts "n:c:" option; do
  case "$option" in
    n) runs="$OPTARG" ;;
    c) cores="$OPTARG" ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
program="$1"
shift
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for ((i = 1; i <= runs; ++i)); do
  taskset -c "$cores" "$program" --benchmark_color=false "$@" >"$out/run$i.txt" 2>/dev/null
done

# min / median / max of the numbers on standard input, one a line
stats() {
  sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) { print "-"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f / %.2f / %.2f", v[1], m, v[NR] }'
}

echo "$runs runs pinned to cores $cores: min / median / max"
echo
echo "Ratios (numerator ms, denominator ms, ratio):"
sed -nE 's/^(.*[^ ]) +[0-9.]+ ms \/ +[0-9.]+ ms = +[0-9.]+ \(goal.*/\1/p' "$out/run1.txt" |
  while IFS= read -r label; do
    lines="$(grep -hF -- "$label " "$out"/run*.txt | grep ' ms = ' || true)"
    field() { sed -nE "s/.* ([0-9.]+) ms \/ +([0-9.]+) ms = +([0-9.]+) \(goal < ([0-9.]+).*/\\$1/p" <<<"$lines"; }
    printf '  %-44s %s ms | %s ms | ratio %s (goal < %s)\n' "$label" "$(field 1 | stats)" \
      "$(field 2 | stats)" "$(field 3 | stats)" "$(field 4 | head -1)"
  done
if grep -qE ' MB/s \(goal > ' "$out/run1.txt"; then
  echo
  echo "Throughput (MB/s):"
  sed -nE 's/^(.*[^ ]) +[0-9.]+ MB\/s \(goal > ([0-9.]+).*/\1/p' "$out/run1.txt" |
    while IFS= read -r label; do
      lines="$(grep -hF -- "$label " "$out"/run*.txt | grep ' MB/s (goal > ' || true)"
      printf '  %-44s %s MB/s (goal > %s)\n' "$label" \
        "$(sed -nE 's/.* ([0-9.]+) MB\/s \(goal.*/\1/p' <<<"$lines" | stats)" \
        "$(sed -nE 's/.*\(goal > ([0-9.]+).*/\1/p' <<<"$lines" | head -1)"
    done
fi
echo
echo "Runs (time in their unit, fresh memory in bytes per input byte):"
awk '/^BM_/ && !/_(mean|median|stddev|cv) / {print $1}' "$out/run1.txt" | sort -u |
  while IFS= read -r name; do
    times="$(grep -h "^$name " "$out"/run*.txt | awk '{print $2}' | stats)"
    fresh="$(grep -h "^$name " "$out"/run*.txt | sed -nE 's/.*fresh_B\/B=([0-9.e+-]+)([munkMG]?).*/\1 \2/p' |
      awk '{f["n"] = 1e-9; f["u"] = 1e-6; f["m"] = 1e-3; f["k"] = 1e3; f["M"] = 1e6; f["G"] = 1e9
            print $1 * ($2 == "" ? 1 : f[$2])}' | stats)"
    printf '  %-44s %s | fresh %s\n' "$name" "$times" "$fresh"
  done
