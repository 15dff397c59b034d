#!/usr/bin/env bash
# Makes the release twice from two clones of the checkout's last commit, at different paths, times,
# time zones and umasks, and fails unless the two SHA256SUMS are the same; for each file that
# differs, diffoscope prints how. Usage: tests/release/Reproducible.sh [SCRATCH_FOLDER]
# The scratch folder (default build-reproducible) keeps both clones and their builds.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
ensure_packages git diffoscope-minimal
checkout=$PWD
scratch=$(realpath -m "${1:-build-reproducible}")
rm -rf "$scratch"
mkdir -p "$scratch"
# The clones share one cached build root: it is the same clean Debian 12 either way.
export ZELVOR_PACKAGE_CACHE=$scratch/roots
# Both are of the commit checked out now, whatever is committed while they build.
commit=$(git rev-parse HEAD)

# Clone NAME UMASK TZ: a clean clone at its own path, released under its own umask and zone.
release() {
    local clone=$scratch/$1
    (umask "$2" && git clone --quiet --no-hardlinks --no-checkout "$checkout" "$clone" &&
        git -C "$clone" checkout --quiet "$commit")
    echo "Reproducible: releasing in $clone with umask $2 and TZ=$3" >&2
    (umask "$2" && TZ=$3 bash "$clone/scripts/release" "$scratch/$1-release" >/dev/null)
}
release first 0022 UTC
release second-at-another-path 0077 Pacific/Kiritimati

first=$scratch/first-release second=$scratch/second-at-another-path-release
if cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    echo "Reproducible: both releases give the same SHA256SUMS:"
    cat "$first/SHA256SUMS"
    exit 0
fi
echo "FAIL: the two releases differ (< first, > second):"
diff "$first/SHA256SUMS" "$second/SHA256SUMS" || true
for file in $( (cd "$first" && ls; cd "$second" && ls) | sort -u); do
    cmp -s "$first/$file" "$second/$file" 2>/dev/null && continue
    echo "== $file"
    diffoscope --no-progress --max-report-size 200000 "$first/$file" "$second/$file" || true
done
exit 1
