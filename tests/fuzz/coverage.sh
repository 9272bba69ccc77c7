#!/usr/bin/env bash
# Line and region coverage of src/core reached by the fuzz targets' corpora.
#   tests/fuzz/coverage.sh CORPUS_ROOT [TARGET...]
# CORPUS_ROOT holds a folder of inputs for each target (receive, scope, settings, notes,
# picture), as long runs leave them; the targets' seeds are run too. Builds the targets with
# coverage instrumentation and no sanitizers in build/fuzzcov, runs every input once and
# prints llvm-cov's totals for each folder of src/core and for all of it. The LLVM tools are
# llvm-profdata$LLVM_SUFFIX and llvm-cov$LLVM_SUFFIX (LLVM_SUFFIX defaults to -14).
set -eu
if [ $# -lt 1 ]; then
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
CORPORA=$(cd "$1" && pwd)
shift
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(receive scope settings notes picture)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$ROOT/build/fuzzcov
SUFFIX=${LLVM_SUFFIX--14}
FLAGS="-fsanitize=fuzzer-no-link -fprofile-instr-generate -fcoverage-mapping"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DWAVETRAK_FUZZ=ON -DWAVETRAK_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$BUILD" -j2 --target "${TARGETS[@]/#/fuzz_}" >/dev/null

PROFILES=$BUILD/profiles
rm -rf "$PROFILES"
mkdir -p "$PROFILES"
OBJECTS=()
for target in "${TARGETS[@]}"; do
    binary=$BUILD/tests/fuzz/fuzz_$target
    inputs=("$ROOT/tests/fuzz/corpus/$target")
    [ -d "$CORPORA/$target" ] && inputs+=("$CORPORA/$target")
    LLVM_PROFILE_FILE="$PROFILES/$target-%p.profraw" \
        "$binary" -runs=0 -rss_limit_mb=4096 -timeout=60 "${inputs[@]}" 2>&1 |
        grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' | tail -1 | sed "s/^/$target: /"
    OBJECTS+=(-object "$binary")
done
"llvm-profdata$SUFFIX" merge -sparse "$PROFILES"/*.profraw -o "$BUILD/fuzz.profdata"

# Totals a folder of src/core, its headers counted however they were included (the build
# reaches them through its layer folders too). A folder none of the targets links has no
# code in the report. Each target has its own LLVMFuzzerTestOneInput, which llvm-cov notes
# as functions with mismatched data; none of them is in src/core.
"llvm-cov$SUFFIX" export -summary-only "${OBJECTS[@]:1}" -instr-profile="$BUILD/fuzz.profdata" \
    2>/dev/null | python3 -c '
import json, re, sys
folders = ["scope", "files", "link", "control", "print"]
sums = {f: [0, 0, 0, 0] for f in folders + ["total"]}
for entry in json.load(sys.stdin)["data"][0]["files"]:
    match = re.search(r"src/core/(?:layers/[a-z]+/)?([a-z]+)/", entry["filename"])
    if not match or match.group(1) not in folders:
        continue
    regions, lines = entry["summary"]["regions"], entry["summary"]["lines"]
    for key in (match.group(1), "total"):
        sums[key] = [a + b for a, b in zip(sums[key], (regions["covered"], regions["count"],
                                                         lines["covered"], lines["count"]))]
print("folder".ljust(8), "regions".rjust(20), "lines".rjust(20))
for name, (rc, rn, lc, ln) in sums.items():
    if rn == 0:
        print(f"{name:8} no code in any target")
    else:
        print(f"{name:8} {rc:>7}/{rn:<5} {100 * rc / rn:6.2f}% {lc:>7}/{ln:<5} {100 * lc / ln:6.2f}%")
'
