#!/usr/bin/env bash
# Runs every benchmark of ./build/bench (built with -DPELONAR_BUILD_BENCH=ON, target pel_benchmarks)
# once at its smallest size: of each benchmark the instances with the smallest first argument, at a
# minimum time of zero (one iteration where the benchmark fixes none), bench_mentes on a year and an
# expression of 1 MB. A benchmark that stops with an error (SkipWithError, a failed set-up, a crash)
# fails the run, so that no benchmark rots unnoticed between the times it is measured. The times of
# this run mean nothing: docs/PERFORMANCE.md says how each figure is measured.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen PELONAR_BENCH_MB=1 PELONAR_BENCH_KIFEJEZES_MB=1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The instances of the smallest first argument, as an anchored filter: the names as
# --benchmark_list_tests prints them ("BM_X/1000/0/iterations:1/real_time"), each family keeping
# those whose first argument is its least.
smallest() {
  "$1" --benchmark_list_tests=true | awk -F/ '
    { fam = $1; arg = ($2 ~ /^[0-9]+$/) ? $2 + 0 : -1; n[NR] = $0; f[NR] = fam; a[NR] = arg
      if (!(fam in least) || arg < least[fam]) least[fam] = arg }
    END { s = ""; for (i = 1; i <= NR; i++) if (a[i] == least[f[i]]) { x = n[i]; gsub(/\./, "\\.", x); s = s (s == "" ? "" : "|") x }
          print "^(" s ")$" }'
}

failed=()
for b in build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name="$(basename "$b")"
  start=$SECONDS
  if ! timeout 900 "$b" --benchmark_filter="$(smallest "$b")" --benchmark_min_time=0 \
      --benchmark_out="$work/$name.json" --benchmark_out_format=json >"$work/$name.log" 2>&1 ||
     grep -q '"error_occurred": true' "$work/$name.json" ||
     ! grep -q '"name":' "$work/$name.json"; then
    failed+=("$name")
    echo "== $name failed:"
    cat "$work/$name.log"
  fi
  echo "$name: $((SECONDS - start)) s"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Benchmarks that failed: ${failed[*]}" >&2
  exit 1
fi
