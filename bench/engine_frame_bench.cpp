// One frame of the engine's loop with 1,000 objects updating, 200 running tweens and 100 routines, in the
// steady state (everything started, nothing created or destroyed). Also counts heap allocations per frame,
// which must stay at zero.

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

class Spinner : public Engine::Component {
 public:
  void Update() override { angle += 1.0f; }
  float angle = 0.0f;
};

class Pulse : public Engine::Component {
 public:
  Engine::Routine Beat() {
    for (;;) {
      ++beats;
      co_yield nullptr;
    }
  }
  long beats = 0;
};

void BM_EngineFrame(benchmark::State& state) {
  Engine::Application app;
  Engine::GameObject* root = Engine::GameObject::Create("root");
  for (int i = 0; i < 1000; ++i) {
    Engine::GameObject* o = Engine::GameObject::Create("o", root);
    o->AddComponent<Spinner>();
    if (i < 200) {
      Engine::Tweens::LocalMoveX(*o->GetTransform(), 5.0f, 0.5f)
          .SetLoops(-1, Engine::LoopType::Yoyo)
          .SetEase(Engine::Ease::OutQuad);
    }
    if (i < 100) {
      auto* p = o->AddComponent<Pulse>();
      p->StartRoutine(p->Beat());
    }
  }
  app.StepFrames(10);  // past the first frame's starts
  long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    app.Step(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames));
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Kept out of line: inlined into the replaced operators, malloc and free look mismatched to the compiler.
[[gnu::noinline]] void* CountedAllocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) { return p; }
  throw std::bad_alloc();
}

[[gnu::noinline]] void Release(void* p) noexcept {
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  return CountedAllocate(size);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}

BENCHMARK_MAIN();
