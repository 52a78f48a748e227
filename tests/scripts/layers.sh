#!/usr/bin/env bash
# The source folders depend one way: a file may include from its own folder and
# from the folders listed before it, never from one listed after it. Names each
# file and include that points upward, and fails if there is any.
set -euo pipefail
cd "${1:?usage: layers.sh SRC_DIR}"
# Lowest first. A folder left out of the list is not checked.
order=(platform menu partygames online soccer/match soccer/career soccer/online prototypes service content app)

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' . |
    awk -v order="${order[*]}" '
    BEGIN { n = split(order, folder, " ") }
    # The place in the order of the listed folder that holds a path, or 0.
    function rank(path,    k, best, len) {
        best = 0; len = 0
        for (k = 1; k <= n; ++k)
            if (index(path "/", folder[k] "/") == 1 && length(folder[k]) > len) {
                best = k; len = length(folder[k])
            }
        return best
    }
    {
        split(substr($0, 3), part, ":")
        file = part[1]; line = part[2]
        if (!match($0, /"[^"]+"/)) next
        included = substr($0, RSTART + 1, RLENGTH - 2)
        from = rank(file); to = rank(included)
        if (from && to > from) {
            printf "%s:%s: includes %s: %s is above %s\n", file, line, included, folder[to], folder[from]
            bad = 1
        }
    }
    END { exit bad }'
