// The update of 10,000 nodes, each running a forever-repeating sequence of move, scale, wait
// and call-back: the cost of one frame, and the heap allocations it makes once running.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocator; they pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_TenThousandNodesFrame(benchmark::State& state) {
  using namespace eng;
  using namespace eng::act;
  Director::reset();
  Director* d = Director::get();
  d->setDesignResolution({768, 1024}, ResolutionPolicy::ExactFit);
  auto scene = Scene::create();
  Scene* root = scene.get();
  d->runWithScene(std::move(scene));
  long calls = 0;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* n = root->addChild(Node::create());
    n->setContentSize({10, 10});
    n->runAction(repeatForever(seq(moveBy(0.25, {4, 0}), scaleTo(0.25, 1.2f), delay(0.1),
                                   call([&calls] { ++calls; }))));
  }
  for (int i = 0; i < 120; ++i) d->runFrame();  // past the start-up frames
  long before = g_allocations.load();
  for (auto _ : state) d->runFrame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["callbacks"] = static_cast<double>(calls);
  Director::reset();
}
BENCHMARK(BM_TenThousandNodesFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
