# Shared by the scripts that drive the real game under Xvfb: source it.

echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# The visible window of that exact title, within so many seconds; prints its id.
attend_fenetre() { # title, seconds
    local i id
    for ((i = 0; i < $2 * 10; i++)); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# The process has ended within so many seconds.
attend_fin() { # pid, seconds
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
