// libFuzzer target: the plain-text puzzle reader of the level tools. A puzzle that parses is solved
// with a small budget (small boards only) and its solution drawn back as text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "level_gen/flow_search_solver.h"
#include "level_gen/text_puzzle.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameComponents::TextPuzzle puzzle;
    std::string error;
    if (!puzzle.Parse(std::string(reinterpret_cast<const char*>(data), size), error, 40)) {
        if (error.empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const GameComponents::GridBoard& board = puzzle.Board();
    if (board.Cols() > 40 || board.Rows() > 40) {
        std::fprintf(stderr, "a board larger than the cap was accepted\n");
        std::abort();
    }
    (void)puzzle.Render({});
    if (board.CellCount() > 64) return 0;
    const GameComponents::FlowSearchSolver solver(20000);
    const auto result = solver.Solve(board, 2);
    for (const auto& paths : result.solutions) (void)puzzle.Render(paths);
    return 0;
}
