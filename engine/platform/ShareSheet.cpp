/*
 * Records each share request in a mutex-guarded list and copies a non-empty body to the clipboard
 * when SDL video is running.
 */
#include "engine/platform/ShareSheet.h"

#include <SDL.h>

#include <mutex>

namespace Engine {

namespace {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<ShareRequest>& Records() {
  static std::vector<ShareRequest> records;
  return records;
}

}  // namespace

void ShareSheet::Share(const ShareRequest& request) {
  {
    // The lock ends with this block, so it is not held during the clipboard call.
    std::lock_guard lock(Mutex());
    Records().push_back(request);
  }
  // Headless runs have no window system, so no clipboard either.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && !request.body.empty()) { SDL_SetClipboardText(request.body.c_str()); }
}

std::vector<ShareRequest> ShareSheet::Shared() {
  std::lock_guard lock(Mutex());
  // Returns a copy, which later shares do not change.
  return Records();
}

void ShareSheet::ClearShared() {
  std::lock_guard lock(Mutex());
  Records().clear();
}

}  // namespace Engine
