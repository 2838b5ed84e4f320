#!/usr/bin/env bash
# Judges ThreadSanitizer's report files (log_path=…): fails when one of them passes through our
# code, lists the others. Usage: tools/rapports-tsan.sh FILE…
set -euo pipefail
# Only ThreadSanitizer's reports are judged. A report is ours when one of its frames lies in
# our sources, unless one of its two accesses is made by Qt's own D-Bus connection thread: that
# thread, started by Qt when the first window and the menu bar are made, hands memory back and
# forth with the UI thread under Qt's own locks, which ThreadSanitizer cannot see (Qt is not
# instrumented); the only frame of ours in such a report is the call that made the window. No
# code of ours runs on that thread. Likewise for the threads of Qt's own pool ("Thread
# (pooled)"): Qt's raster painting splits large fills and image conversions across them and
# waits for them under its own locks; our code never hands work to a thread pool, so the only
# frames of ours in such a report are the paint handler that asked Qt to draw. And for Qt's
# X event thread ("QXcbEventQueue"), which reads the X server's events and hands them to the UI
# thread, which frees them, under the same invisible locks: any code of ours that runs an event
# loop (a modal dialog) can stand under such a report, none runs on that thread. The same holds
# for PulseAudio's main loop thread ("threaded-ml"), which the sound output starts and which
# shares its objects with the UI thread under PulseAudio's own, uninstrumented, locks. Every
# thread started by QThread::start is one of Qt's (ours are std::thread): where the tests excuse
# Qt Core's own calls, such a thread may have no name in the report, but it is still Qt's.
rapports=("$@")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
total=0
notres=0
for f in "${rapports[@]}"; do
  n=$(grep -c '^WARNING: ThreadSanitizer:' "$f" || true)
  total=$((total + n))
  awk '
    /^WARNING: ThreadSanitizer:/ { dans = 1; bloc = ""; notre = 0; qt = 0; split("", acces) }
    dans { bloc = bloc $0 "\n"
           if ($0 ~ /\/(app|commun|fichiers|engine|playwindow|savedgames|settings|cli)\/[A-Za-z0-9_]+\.(cpp|h):[0-9]+/) notre = 1
           if ($0 ~ /^  [A-Z].* by thread T[0-9]+/) {
             t = $0; sub(/.* by thread /, "", t); sub(/[^0-9T].*/, "", t); acces[t] = 1 }
           if ($0 ~ /^  Thread T[0-9]+ .(QDBusConnection|QXcbEventQueue|Thread \(pooled\)|threaded-ml). /) { if ($2 in acces) qt = 1 }
           if ($0 ~ /^  Thread T[0-9]+ /) cree = $2
           if ($0 ~ /^    #1 QThread::start\(/ && (cree in acces)) qt = 1 }
    /^SUMMARY: ThreadSanitizer:/ { if (dans && notre && !qt) { printf "%s\n", bloc; compte++ } dans = 0 }
    END { printf "%d\n", compte + 0 > "/dev/stderr" }' "$f" 2>"$travail/compte" >>"$travail/notres"
  notres=$((notres + $(cat "$travail/compte")))
done
echo "ThreadSanitizer : $total rapport(s), dont $notres passant par notre code"
if [ "$notres" -gt 0 ]; then
  cat "$travail/notres"
  exit 1
fi
if [ "$total" -gt 0 ]; then
  echo "(rapports entièrement dans Qt, non retenus :)"
  for f in "${rapports[@]}"; do grep -A3 '^WARNING: ThreadSanitizer:' "$f" | head -n 40 || true; done
fi
