/*
 * Keeps two process-wide factories, one for windows and one for headless renderers, behind a
 * single mutex. The setters store a factory under the lock; the create calls copy it out and run
 * the copy after the lock is released.
 */
#include "engine/platform/PlatformWindow.h"

#include "engine/platform/NullRenderBackend.h"

#include <mutex>

namespace Engine {

namespace {

struct Factories {
  std::mutex lock;
  PlatformWindow::Factory window;
  PlatformWindow::HeadlessRendererFactory headless;
};

Factories& TheFactories() {
  static Factories f;
  return f;
}

}  // namespace

void PlatformWindow::SetFactory(Factory factory) {
  auto& f = TheFactories();
  std::lock_guard guard(f.lock);
  f.window = std::move(factory);
}

bool PlatformWindow::HasFactory() {
  auto& f = TheFactories();
  std::lock_guard guard(f.lock);
  return static_cast<bool>(f.window);
}

std::unique_ptr<IPlatformWindow> PlatformWindow::Create() {
  Factory factory;
  {
    // Only the copy is made under the lock: std::mutex is not recursive, so a factory that called
    // SetFactory while it was held would deadlock.
    auto& f = TheFactories();
    std::lock_guard guard(f.lock);
    factory = f.window;
  }
  return factory ? factory() : nullptr;
}

void PlatformWindow::SetHeadlessRendererFactory(HeadlessRendererFactory factory) {
  auto& f = TheFactories();
  std::lock_guard guard(f.lock);
  f.headless = std::move(factory);
}

std::unique_ptr<IRenderBackend> PlatformWindow::CreateHeadlessRenderer() {
  HeadlessRendererFactory factory;
  {
    auto& f = TheFactories();
    std::lock_guard guard(f.lock);
    factory = f.headless;
  }
  // An unset factory and one that returns null both end at NullRenderBackend.
  if (factory) {
    if (auto r = factory()) { return r; }
  }
  return std::make_unique<NullRenderBackend>();
}

}  // namespace Engine
