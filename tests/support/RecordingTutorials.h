#pragma once

#include "ui/TutorialRequests.h"

#include <functional>
#include <string>
#include <vector>

// The tutorials as the features ask them, noting each request ("customization", "missions") so that a
// test holds the order of the steps across the seam. `running` answers whether a tutorial runs;
// `onRequest` runs inside each request, where a test looks at the asking screen at that moment.
class RecordingTutorials final : public TutorialRequests {
 public:
  bool IsAnyTutorialActive() const override { return running; }
  void CustomizationPopupAccepted() override { Note("customization"); }
  void MissionsPopupAccepted() override { Note("missions"); }

  bool running = false;
  std::vector<std::string> requests;
  std::function<void()> onRequest;

 private:
  void Note(const char* request) {
    requests.emplace_back(request);
    if (onRequest) { onRequest(); }
  }
};
