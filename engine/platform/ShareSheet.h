#pragma once

// The operating system's share sheet as the desktop offers it: the shared text goes to the
// clipboard (when a window system is up) and every share is recorded for the harness and tests.

#include <string>
#include <vector>

namespace Engine {

struct ShareRequest {
  std::string body;
  std::string filePath;
  std::string address;
  std::string subject;
  std::string mimeType = "text/plain";
  std::string chooserTitle;
};

class ShareSheet {
 public:
  static void Share(const ShareRequest& request);
  static std::vector<ShareRequest> Shared();
  static void ClearShared();
};

}  // namespace Engine
