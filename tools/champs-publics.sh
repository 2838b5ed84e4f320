#!/bin/sh
# Lists the data members declared in a public section of a class of playwindow/ (fields and
# static data; constants and Qt's staticMetaObject aside), as the compiler sees them. Value
# structs are not classes and are not listed. Needs a build with compile_commands.json: tools/champs-publics.sh
# [build folder]. Prints nothing when there is none.
cd "$(dirname "$0")/.." || exit 2
build=${1:-build}
clang-query-14 -p "$build" playwindow/*.cpp -c 'set output diag' \
    -c 'match fieldDecl(isPublic(), hasParent(cxxRecordDecl(isClass())), isExpansionInFileMatching("playwindow/[^/]*[.]h$"))' \
    -c 'match varDecl(isPublic(), hasParent(cxxRecordDecl(isClass())), unless(hasName("staticMetaObject")), unless(isConstexpr()), isExpansionInFileMatching("playwindow/[^/]*[.]h$"))' \
    2>/dev/null | grep -E 'playwindow/[^ ]*\.h:[0-9]+:[0-9]+: note' | sed 's/: note.*//' | sort -u
