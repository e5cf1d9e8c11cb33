#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -x build/Quillbee/quillbee ]; then
    exec build/Quillbee/quillbee
fi
echo "Built the program folder build/Quillbee/; the program itself is not built yet."
