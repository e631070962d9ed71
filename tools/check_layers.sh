#!/bin/sh
# The engine knows nothing of the game: a file under src/engine may include only the engine's own
# headers (and system or library headers). Prints each include that breaks this and fails.
root=${1:-$(dirname "$0")/..}
found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/src/engine" |
        grep -vE '#[[:space:]]*include[[:space:]]*"engine/')
if [ -n "$found" ]; then
  echo "The engine includes from above it:"
  echo "$found"
  exit 1
fi
