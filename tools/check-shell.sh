#!/usr/bin/env bash
# Runs shellcheck (Debian's shellcheck; settings in .shellcheckrc) over every shell script of the
# repository: each *.sh file and each file whose first line starts a shell, build folders aside.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts=()
while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -Eq '^#!.*[/ ](ba)?sh$'; then
        scripts+=("${file#./}")
    fi
done < <(find . \( -path './.git' -o -path './build*' \) -prune -o -type f -print0 | sort -z)
shellcheck "${scripts[@]}"
echo "ok   - shellcheck finds nothing in ${#scripts[@]} scripts"
