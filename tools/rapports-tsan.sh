#!/usr/bin/env bash
# Judges ThreadSanitizer's report files (log_path=…) that are left once the suppressions
# (tools/suppressions-tsan.txt) have excused the uninstrumented libraries: fails when one of them
# passes through our code, lists the others. Usage: tools/rapports-tsan.sh FILE…
#
# What suppressions cannot say is which thread made an access: Qt's own threads ("QDBusConnection",
# "QXcbEventQueue", "Thread (pooled)") and PulseAudio's main loop ("threaded-ml") hand memory to
# the UI thread under locks ThreadSanitizer cannot see, and no code of ours runs on them. A report
# whose accesses include one made on such a thread is theirs, even where a stack of ours (the
# window that made them, a paint handler that asked Qt to draw) stands on the other side.
#
# Otherwise a report is ours when one of its accesses (a read, a write, a lock taken) has a frame
# in our sources. The stacks that only say where a thread was created, a block allocated or a
# mutex made are not accesses: Qt creates its own threads from whatever code of ours first needs
# them.
set -euo pipefail
total=0
notres=0
sortie=$(mktemp)
trap 'rm -f "$sortie"' EXIT
for f in "$@"; do
  n=$(grep -c '^WARNING: ThreadSanitizer:' "$f" || true)
  total=$((total + n))
  n=$(awk -v sortie="$sortie" '
    function fin_bloc() { if (dans && notre && !etranger) { printf "%s\n", bloc >> sortie; compte++ } dans = 0 }
    /^WARNING: ThreadSanitizer:/ { fin_bloc(); dans = 1; bloc = ""; notre = 0; etranger = 0
                                    acces = 0; fil = ""; split("", fils) }
    !dans { next }
    { bloc = bloc $0 "\n" }
    /^  [^ ]/ {
      acces = $0 !~ /^  (Thread T[0-9]+ |Location is |Mutex M[0-9]+ .*created at|Cycle in lock order|Main thread)/
      if (acces) {
        if (match($0, / (by|in) thread T[0-9]+/)) { fil = substr($0, RSTART, RLENGTH); sub(/.* /, "", fil) }
        else if ($0 ~ / by main thread/) fil = "main"
        # "by the same thread" keeps the thread of the access before it.
        fils[fil] = 1
      }
      if ($0 ~ /^  Thread T[0-9]+ .(QDBusConnection|QXcbEventQueue|Thread \(pooled\)|threaded-ml)./ && ($2 in fils))
        etranger = 1
    }
    acces && /^    #[0-9]+ / && /\/(app|commun|fichiers|engine|playwindow|savedgames|settings|cli)\/[A-Za-z0-9_]+\.(cpp|h):[0-9]+/ { notre = 1 }
    /^SUMMARY: ThreadSanitizer:/ { fin_bloc() }
    END { fin_bloc(); print compte + 0 }' "$f")
  notres=$((notres + n))
done
echo "ThreadSanitizer : $total rapport(s), dont $notres passant par notre code"
if [ "$notres" -gt 0 ]; then
  cat "$sortie"
  exit 1
fi
if [ "$total" -gt 0 ]; then
  echo "(rapports des fils de Qt, non retenus :)"
  cat "$@" | grep -h '^SUMMARY: ThreadSanitizer:' | sort | uniq -c | sort -rn | head -n 20 || true
fi
