#!/usr/bin/env bash
# Runs pyflakes (Debian's pyflakes3) over every Python file of the repository, build folders
# aside: names never defined, imports never used, and the like, before a test trips over them.
set -euo pipefail
cd "$(dirname "$0")/.."
files=()
while IFS= read -r -d '' file; do
    files+=("${file#./}")
done < <(find . \( -path './.git' -o -path './build*' \) -prune -o -type f -name '*.py' -print0 | sort -z)
pyflakes3 "${files[@]}"
echo "ok   - pyflakes finds nothing in ${#files[@]} Python files"
