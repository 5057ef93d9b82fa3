#!/usr/bin/env bash
# Refreshes the reference pictures under tests/golden/ from fresh offscreen runs of the game.
# Run on purpose (make update-golden), look at the pictures, and commit them with the change
# that moved them.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
PIPEWORK_UPDATE_GOLDEN=1 ./build/bin/e2e_tests \
    --gtest_filter='Boards/SelfPlay.*:GameRun.ANoticeGoesAwayByItself:Windows/MenuScreens.*:Windows/SelectionScreens.*'
echo "Reference pictures written to tests/golden/:"
ls -l tests/golden/*.png
