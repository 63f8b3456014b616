/*
 * Atomic counters in the constructors show how often a singleton is built, under contention and
 * when building throws.
 */
#include "core/platform/Singleton.h"

#include <gtest/gtest.h>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> g_made{0};
std::atomic<int> g_attempts{0};

class Counted : public Singleton<Counted> {
  // The constructor is private, so the base needs friendship to create the instance.
  friend class Singleton<Counted>;
  Counted() { ++g_made; }
};

class Broken : public Singleton<Broken> {
  friend class Singleton<Broken>;
  Broken() {
    ++g_attempts;
    throw std::runtime_error("cannot start");
  }
};

TEST(SingletonTest, ManyThreadsGetOneInstance) {
  std::vector<Counted*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < seen.size(); ++k) {
    // Each thread writes its own slot of a vector that is not resized, so no lock is needed.
    threads.emplace_back([&seen, k] { seen[k] = &Counted::Instance(); });
  }
  for (std::thread& thread : threads) { thread.join(); }
  for (Counted* instance : seen) { EXPECT_EQ(instance, seen.front()); }
  EXPECT_EQ(g_made.load(), 1);
}

TEST(SingletonTest, AFailedConstructionFailsEveryAccess) {
  EXPECT_THROW(Broken::Instance(), std::runtime_error);
  EXPECT_THROW(Broken::Instance(), std::runtime_error);
  // The second access rethrows without running the constructor again.
  EXPECT_EQ(g_attempts.load(), 1);
}

}  // namespace
