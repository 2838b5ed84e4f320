#!/usr/bin/env bash
# Our C++ sources follow .clang-format, as Debian 12's clang-format (14) reads it: lists the files
# that do not, and fails. Usage: tools/verifie-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
ecarts=()
for f in "${sources[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || ecarts+=("$f")
done
if [ ${#ecarts[@]} -gt 0 ]; then
  echo "Mise en forme : ${#ecarts[@]} fichier(s) s'écartent de .clang-format (clang-format -i pour les reprendre) :"
  printf '  %s\n' "${ecarts[@]}"
  exit 1
fi
echo "Mise en forme : ${#sources[@]} fichiers conformes à .clang-format"
