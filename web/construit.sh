#!/usr/bin/env bash
# Builds the web page into build-web/site: the engine's own sources and the saved-game text,
# compiled unchanged by Debian's emscripten with the page's C face, then the page's static files
# and its texts, taken from the desktop's.
set -euo pipefail
cd "$(dirname "$0")/.."
sortie=build-web
mkdir -p "$sortie/obj" "$sortie/site"

sources=(engine/*.cpp savedgames/FichierPartie.cpp web/api/TessorineWeb.cpp)
drapeaux=(-std=c++20 -O3 -Wall -Wextra -Werror -Iengine -Isavedgames -DNDEBUG)
objets=()
pids=()
for s in "${sources[@]}"; do
  o="$sortie/obj/$(echo "$s" | tr / _).o"
  objets+=("$o")
  if [ ! -f "$o" ] || [ "$s" -nt "$o" ] || [ -n "$(find engine savedgames -name '*.h' -newer "$o" -print -quit)" ]; then
    em++ "${drapeaux[@]}" -c "$s" -o "$o" &
    pids+=($!)
    # A few at a time: the machine is shared.
    while [ "$(jobs -rp | wc -l)" -ge "${TESSORINE_JOBS:-4}" ]; do sleep 0.2; done
  fi
done
for p in "${pids[@]}"; do wait "$p"; done

fonctions=$(grep -o 'EMSCRIPTEN_KEEPALIVE [^(]*(' web/api/TessorineWeb.cpp \
  | sed -E 's/.* \**([a-z_]+)\($/"_\1"/' | paste -sd, -)
# Emscripten's JavaScript optimiser needs Debian's acorn, which a node of another origin
# does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
em++ -O3 "${objets[@]}" -o "$sortie/site/tessorine.js" \
  -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=Tessorine -sENVIRONMENT=web,worker \
  -sALLOW_MEMORY_GROWTH -sFILESYSTEM=0 \
  -sEXPORTED_FUNCTIONS="[$fonctions,\"_malloc\",\"_free\"]" \
  -sEXPORTED_RUNTIME_METHODS='["ccall","cwrap","UTF8ToString"]'

cp web/page/* "$sortie/site/"
python3 web/textes.py commun/Localisation.cpp traductions/tessorine_en.ts 'web/page/*.js' 'web/page/*.html' > "$sortie/site/textes.js"
