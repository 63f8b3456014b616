// The content catalogue (bundle ids, addresses, sizes and checksums) as downloaded, from any text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/ContentSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  (void)Engine::ContentSystem::IsUsableCatalogue(text, error);
  return 0;
}
