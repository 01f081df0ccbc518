#!/usr/bin/env bash
# Style and static checks: every C++ file formatted as .clang-format says, and clang-tidy (.clang-tidy) on
# the sources changed since the branch left main (or since the last commit). Needs a configured build.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# A relative include stays inside its own top folder: one that climbs out of its layer steps over the walls.
climbs=$( (git ls-files '*.cpp' '*.h' | xargs grep -n '#include "\.\./' || true) | while IFS=: read -r file line text; do
    target=${text#*\"}
    target=${target%%\"*}
    resolved=$(realpath -m --relative-to=. "$(dirname "$file")/$target")
    [[ ${resolved%%/*} == "${file%%/*}" ]] || echo "$file:$line: this include climbs out of ${file%%/*}/: name it from the top"
done)
[[ -z $climbs ]] || { echo "$climbs"; exit 1; }

base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD~1 2>/dev/null || true)
changed=()
while IFS= read -r f; do
    # Only what this build compiles: the web build's own files are not in its compile database.
    [[ -f $f && $f == *.cpp ]] && grep -q "\"$PWD/$f\"" "$build_dir/compile_commands.json" && changed+=("$f")
done < <({ [[ -n $base ]] && git diff --name-only "$base"; git diff --name-only HEAD; } | sort -u)
if ((${#changed[@]})); then
    echo "clang-tidy: ${#changed[@]} changed sources"
    printf '%s\n' "${changed[@]}" | xargs -P "${JOBS:-4}" -n 4 clang-tidy -p "$build_dir" --quiet \
        --warnings-as-errors='*'
fi
