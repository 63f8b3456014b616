#include "app/SceneDump.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/HideFlags.h"
#include "engine/runtime/Time.h"

#include <nlohmann/json.hpp>

std::optional<Engine::Rect> SceneDump::ScreenRectOf(const Engine::GameObject* object) {
  if (auto r = object->GetTransform()->ScreenRect()) { return r; }
  for (int i = 0; i < object->ComponentCount(); ++i) {
    if (auto r = object->ComponentAt(i)->ScreenRect()) { return r; }
  }
  return std::nullopt;
}

std::optional<std::string> SceneDump::TextOf(const Engine::GameObject* object) {
  for (int i = 0; i < object->ComponentCount(); ++i) {
    if (auto text = object->ComponentAt(i)->DumpText()) { return text; }
  }
  return std::nullopt;
}

std::string SceneDump::ToJson() {
  using Engine::GameObject;
  nlohmann::ordered_json doc;
  doc["frame"] = Engine::Time::FrameCount();
  doc["time"] = Engine::Time::GameTimeAsDouble();
  auto objects = nlohmann::ordered_json::array();
  float screenHeight = static_cast<float>(Engine::Screen::Height());
  GameObject::ForEachObject(
      [&](GameObject* o) {
        if ((o->GetHideFlags() & Engine::HideFlags::HideInHierarchy) != 0) { return true; }
        nlohmann::ordered_json e;
        e["path"] = o->Path();
        e["name"] = o->Name();
        e["tag"] = o->Tag();
        e["active"] = o->ActiveInHierarchy();
        if (auto r = ScreenRectOf(o)) { e["rect"] = {r->x, screenHeight - (r->y + r->height), r->width, r->height}; }
        std::optional<bool> interactable;
        for (int i = 0; i < o->ComponentCount() && !interactable; ++i) {
          interactable = o->ComponentAt(i)->DumpInteractable();
        }
        if (auto text = TextOf(o)) { e["text"] = *text; }
        if (interactable) { e["interactable"] = *interactable; }
        objects.push_back(std::move(e));
        return true;
      },
      true);
  doc["objects"] = std::move(objects);
  return doc.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
