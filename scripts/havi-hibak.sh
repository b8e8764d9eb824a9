#!/usr/bin/env bash
# The month's generated check against faults of the month's rules put back one at a time: each patch of
# tests/payroll/generalt/hibak (NN-name.patch, its first line what it undoes) is applied to a scratch
# copy of the tree as it stands, the check is built there and CI's own runs of it made: the entries of
# the generated properties (the fixed seeds and run counts of tests/payroll/generalt/CMakeLists.txt)
# and the program's plain tests of fixed runs. Each fault is reported found, with every entry (property
# and seed, or fixed test) that found it and the run it failed at, or NOT found. The check without any patch is run first: an entry that fails there finds nothing (its failure
# is the check's own, reported). The exit status is 1 when a fault went unfound or the unpatched check
# failed.
#
#   scripts/havi-hibak.sh [PATCH...]      every patch by default
#
# The copy and its build are kept in ./build-hibak (PELONAR_HIBAK_DIR) between calls, so that only what
# a patch touches is built again; the patch is taken back out after its run. PELONAR_HIBAK_JOBS sets
# how many entries run at once (the machine's cores by default), PELONAR_HIBAK_BEJEGYZESEK a regular
# expression of the entries to run (CTest's -R; all of CI's by default), PELONAR_HIBAK_ALAP=0 leaves
# out the run without a fault (when it is known to pass). The check's own switches of known faults
# (HAVI_ELLENORZES_KIHAGY) reach the entries from the environment. The logs of each run stay in the
# folder (NN-name.log).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
hely="${PELONAR_HIBAK_DIR:-$root/build-hibak}"
fa="$hely/fa"
build="$hely/build"
jobs="${PELONAR_HIBAK_JOBS:-$(nproc)}"
# CI's runs of the check: the properties' entries and the program's tests of fixed runs.
ci='^(havi_(ellenorzes|megosztas)_[0-9]+|HaviEllenorzes[.].*|HaviModell[.].*)$'
mkdir -p "$fa"
if [ $# -gt 0 ]; then
  patchek=("$@")
else
  patchek=("$root"/tests/payroll/generalt/hibak/*.patch)
fi

# The tree as it stands (tracked files and new ones not ignored) into the copy, a file written only
# when its content differs, so that the build there sees a new time on what changed and on nothing else.
git ls-files -co --exclude-standard -z | python3 -c '
import os, shutil, sys
src, dst = sys.argv[1], sys.argv[2]
keep = set(p for p in sys.stdin.buffer.read().decode().split("\0") if p)
for p in keep:
    s, d = os.path.join(src, p), os.path.join(dst, p)
    if not os.path.isfile(s) or os.path.islink(s):
        continue
    with open(s, "rb") as f:
        data = f.read()
    if os.path.isfile(d):
        with open(d, "rb") as f:
            if f.read() == data:
                continue
    os.makedirs(os.path.dirname(d), exist_ok=True)
    with open(d, "wb") as f:
        f.write(data)
    shutil.copymode(s, d)
for dirpath, _, files in os.walk(dst):
    for n in files:
        rel = os.path.relpath(os.path.join(dirpath, n), dst)
        if rel not in keep:
            os.remove(os.path.join(dirpath, n))
' "$root" "$fa"

cmake -S "$fa" -B "$build" -G Ninja -DPELONAR_BUILD_BENCH=OFF >/dev/null

# Runs CI's entries of the check; prints each failing entry with the run it failed at.
futtat() {
  local naplo="$1"
  cmake --build "$build" --target payroll_generated_tests >"$naplo" 2>&1 || {
    echo "a fordítás nem sikerült (napló: $naplo)"
    return 2
  }
  if PELONAR_MINTACEG_MAPPA="$hely/mintaceg" ctest --test-dir "$build" -R "${PELONAR_HIBAK_BEJEGYZESEK:-$ci}" \
    -E sanitizer -j "$jobs" --output-on-failure >>"$naplo" 2>&1; then
    return 0
  fi
  # Each failed test of CTest's summary, with the run RapidCheck failed at where it is a property's.
  awk '
    /Test +#[0-9]+: / { for (i = 1; i <= NF; ++i) if ($i ~ /^#[0-9]+:$/) nev = $(i + 1) }
    /Falsifiable after [0-9]+ tests/ { for (i = 1; i <= NF; ++i) if ($i == "after") futas[nev] = $(i + 1) }
    /^[ \t]+[0-9]+ - [^ ]+ \(/ {
      n = $3
      if (n in futas) printf "  %s: a(z) %s. futás\n", n, futas[n]
      else printf "  %s: rögzített futás\n", n
    }' "$naplo"
  return 1
}

# An entry that fails without any fault (a false alarm of the check, to be mended there) finds nothing
# of a fault: the faults are judged by the other entries, and the run ends in failure.
mkdir -p "$hely/mintaceg"
rc=0
set +e
if [ "${PELONAR_HIBAK_ALAP:-1}" = 0 ]; then
  alap=""
  eredmeny=3
else
  printf 'Hibátlan: '
  alap="$(futtat "$hely/00-hibatlan.log")"
  eredmeny=$?
fi
set -e
case $eredmeny in
  3) ;;
  0) echo "rendben" ;;
  1) echo "HIBÁS, ezek a bejegyzések hiba nélkül is elbuknak (napló: $hely/00-hibatlan.log):"
     printf '%s\n' "$alap"
     rc=1 ;;
  *) printf '%s\n' "$alap"; exit 1 ;;
esac
for p in "${patchek[@]}"; do
  nev="$(basename "$p" .patch)"
  printf '%s (%s): ' "$nev" "$(head -n 1 "$p")"
  patch -d "$fa" -p1 -s <"$p"
  set +e
  kimenet="$(futtat "$hely/$nev.log")"
  eredmeny=$?
  set -e
  patch -d "$fa" -p1 -R -s <"$p"
  if [ $eredmeny -gt 1 ]; then
    printf '%s\n' "$kimenet"
    rc=1
    continue
  fi
  talalt="$(awk 'NR == FNR { if (NF) hibas[$1] = 1; next } NF && !($1 in hibas)' \
    <(printf '%s\n' "$alap") <(printf '%s\n' "$kimenet"))"
  if [ -n "$talalt" ]; then
    echo "megtalálta"
    printf '%s\n' "$talalt"
  else
    echo "NEM találta meg"
    rc=1
  fi
done
exit $rc
