#include "engine/platform/StandInScheduler.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Pending {
  double due;
  long long frame;
  std::function<void()> answer;
};

struct State {
  double now = 0.0;
  std::vector<Pending> pending;
  Handle<Component> pump;
};

State& S() {
  static State state;
  return state;
}

// The next timed answer sets the window's next wake-up; one due already runs on the next frame.
void WakeForNext() {
  const State& s = S();
  for (const Pending& p : s.pending) Application::WakeIn(std::max(0.0, p.due - s.now));
}

class StandInSchedulerPump final : public Component {
 public:
  void Update() override {
    State& s = S();
    s.now += Time::UnscaledDeltaTime();
    const long long frame = Time::FrameCount();
    // Answers in scheduling order among the due ones; one scheduled now waits for a later frame.
    for (std::size_t i = 0; i < s.pending.size();) {
      if (s.pending[i].due <= s.now && s.pending[i].frame < frame) {
        std::function<void()> answer = std::move(s.pending[i].answer);
        s.pending.erase(s.pending.begin() + static_cast<std::ptrdiff_t>(i));
        answer();
      } else {
        ++i;
      }
    }
    WakeForNext();
  }
};

}  // namespace

void StandInScheduler::Schedule(float delaySeconds, std::function<void()> answer) {
  State& s = S();
  if (!s.pump) {
    GameObject* object = GameObject::Create("StandInScheduler");
    GameObject::DontDestroyOnLoad(object);
    s.pump = object->AddComponent<StandInSchedulerPump>();
  }
  s.pending.push_back({s.now + std::max(0.0f, delaySeconds), Time::FrameCount(), std::move(answer)});
  WakeForNext();
}

void StandInScheduler::Clear() {
  S().pending.clear();
}

int StandInScheduler::PendingCount() {
  return static_cast<int>(S().pending.size());
}

}  // namespace Engine
