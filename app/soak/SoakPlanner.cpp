#include "app/soak/SoakPlanner.h"

#include "app/SceneDump.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The keys the game answers on the board (see BoardKeyboard) and the back key.
const char* const kKeys[] = {"U", "backspace", "N", "R", "A", "D", "back"};

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

bool Hittable(const Engine::GameObject* o) {
  for (int i = 0; i < o->ComponentCount(); ++i) {
    const Engine::Component* c = o->ComponentAt(i);
    if (!c->Enabled()) { continue; }
    if (c->DumpInteractable().value_or(false)) { return true; }
    if (dynamic_cast<const Engine::BoxCollider2D*>(c) != nullptr) { return true; }
  }
  return false;
}

}  // namespace

const std::vector<SoakPlanner::Size>& SoakPlanner::DesktopSizes() {
  static const std::vector<Size> sizes = {
      {540, 960},  {960, 540},   {1280, 720},  {720, 1280}, {1024, 768},
      {768, 1024}, {1920, 1080}, {1080, 1920}, {360, 480},  {480, 360},
  };
  return sizes;
}

SoakPlanner::SoakPlanner(std::uint64_t seed) : _state(seed) {}

std::uint64_t SoakPlanner::Draw() {
  std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t SoakPlanner::Below(std::uint64_t n) {
  return n == 0 ? 0 : Draw() % n;
}

std::vector<SoakPlanner::Target> SoakPlanner::Targets() {
  std::vector<Target> targets;
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  Engine::GameObject::ForEachObject(
      [&](Engine::GameObject* o) {
        if (!o->ActiveInHierarchy() || !Hittable(o)) { return true; }
        std::optional<Engine::Rect> r = SceneDump::ScreenRectOf(o);
        if (!r || r->width < 1.0f || r->height < 1.0f) { return true; }
        // From the top-left, as `@X,Y` takes it; only what lies at least partly on the screen.
        Engine::Rect top{r->x, height - (r->y + r->height), r->width, r->height};
        if (top.x >= width || top.y >= height || top.x + top.width <= 0 || top.y + top.height <= 0) { return true; }
        // A pile's cards share one spot: it counts once, as the one drawn on top (the last in hierarchy order).
        auto same = std::find_if(targets.begin(), targets.end(), [&](const Target& t) {
          return std::lround(t.rect.x) == std::lround(top.x) && std::lround(t.rect.y) == std::lround(top.y) &&
                 std::lround(t.rect.width) == std::lround(top.width) &&
                 std::lround(t.rect.height) == std::lround(top.height);
        });
        if (same != targets.end()) {
          same->path = o->Path();
        } else {
          targets.push_back({o->Path(), top});
        }
        return true;
      },
      false);
  return targets;
}

std::string SoakPlanner::Seconds(double min, double max) {
  const double k = static_cast<double>(Below(1001)) / 1000.0;
  return Number(min + (max - min) * k);
}

// A point inside a target (anywhere in its middle four fifths: a finger is not precise), or anywhere on
// the screen; "@X,Y" with the target's path as a comment.
std::string SoakPlanner::Point(const std::vector<Target>& targets, bool onTarget) {
  const int width = Engine::Screen::Width();
  const int height = Engine::Screen::Height();
  if (onTarget && !targets.empty()) {
    const Target& t = targets[Below(targets.size())];
    const double kx = 0.1 + 0.8 * static_cast<double>(Below(1001)) / 1000.0;
    const double ky = 0.1 + 0.8 * static_cast<double>(Below(1001)) / 1000.0;
    const int x = std::clamp(static_cast<int>(std::lround(t.rect.x + kx * t.rect.width)), 0, width - 1);
    const int y = std::clamp(static_cast<int>(std::lround(t.rect.y + ky * t.rect.height)), 0, height - 1);
    return "@" + std::to_string(x) + "," + std::to_string(y) + " # " + t.path;
  }
  const int x = static_cast<int>(Below(static_cast<std::uint64_t>(std::max(1, width))));
  const int y = static_cast<int>(Below(static_cast<std::uint64_t>(std::max(1, height))));
  return "@" + std::to_string(x) + "," + std::to_string(y);
}

std::vector<std::string> SoakPlanner::Drag(const std::vector<Target>& targets, double maxSeconds) {
  // Mostly from something that can be picked up; the drop lands on a target or anywhere.
  std::string from = Point(targets, Below(10) < 9);
  std::string to = Point(targets, Below(10) < 7);
  // A comment runs to the end of its line, so the paths go on a line of their own.
  auto cut = [](std::string& point) {
    const auto hash = point.find(" # ");
    if (hash == std::string::npos) { return std::string("somewhere"); }
    std::string path = point.substr(hash + 3);
    point.erase(hash);
    return path;
  };
  const std::string fromPath = cut(from);
  const std::string toPath = cut(to);
  return {"# from " + fromPath + " to " + toPath, "drag " + from + " " + to + " " + Seconds(0.05, maxSeconds)};
}

std::vector<std::string> SoakPlanner::Next() {
  const std::uint64_t roll = Below(1000);
  const std::vector<Target> targets = Targets();
  if (roll < 270) { return {"tap " + Point(targets, true)}; }
  if (roll < 330) { return {"tap " + Point(targets, false)}; }
  if (roll < 510) { return Drag(targets, 0.8); }
  if (roll < 640) {
    // A quick hand: a few taps, short drags and keys a few frames apart, as a player who does not wait
    // for what moves to settle.
    std::vector<std::string> lines;
    const std::uint64_t count = 2 + Below(5);
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t kind = Below(10);
      if (kind < 6) {
        lines.push_back("tap " + Point(targets, true));
      } else if (kind < 8) {
        for (std::string& line : Drag(targets, 0.25)) { lines.push_back(std::move(line)); }
      } else {
        lines.push_back(std::string("key ") + kKeys[Below(std::size(kKeys))]);
      }
      if (const std::uint64_t frames = Below(9)) { lines.push_back("frames " + std::to_string(frames)); }
    }
    return lines;
  }
  if (roll < 760) { return {std::string("key ") + kKeys[Below(std::size(kKeys))]}; }
  if (roll < 890) {
    const std::uint64_t kind = Below(10);
    if (kind < 4) { return {"frames " + std::to_string(1 + Below(12))}; }
    if (kind < 9) { return {"wait " + Seconds(0.1, 4.0)}; }
    return {"wait " + Seconds(5.0, 30.0)};
  }
  if (roll < 915) { return {"until idle 60"}; }
  if (roll < 945) {
    const Size& s = DesktopSizes()[Below(DesktopSizes().size())];
    return {"resize " + std::to_string(s.width) + " " + std::to_string(s.height)};
  }
  if (roll < 960) { return {"pause", "frames " + std::to_string(Below(30)), "resume"}; }
  if (roll < 970) { return {"focus off", "frames " + std::to_string(Below(30)), "focus on"}; }
  if (roll < 990) {
    _online = !_online;
    return {std::string("online ") + (_online ? "on" : "off")};
  }
  return {"restart"};
}
