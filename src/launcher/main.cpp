#include <cstdio>

int main() {
    std::puts("velmarch launcher: not yet able to start the game");
    return 0;
}
