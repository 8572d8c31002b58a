#include <atomic>
#include <chrono>
#include <cstdio>

#include "advisor/ValueTable.h"
namespace quibbix::advisor { extern std::atomic<long> newtonSteps; }
int main() {
    const auto begin = std::chrono::steady_clock::now();
    const auto table = quibbix::advisor::ValueTable::solve();
    const auto end = std::chrono::steady_clock::now();
    std::printf("%.10f in %.3f s, %ld newton\n", table.newGame(),
                std::chrono::duration<double>(end - begin).count(), quibbix::advisor::newtonSteps.load());
}
