// The game binary. The board and screens are not built yet; this stub says so plainly.
#include <cstdio>

int main() {
    std::puts("Pipework: the playable game is not built yet. Run `make test` to build and test what exists.");
    return 0;
}
