/*
 * Builds the JSON dump by walking the GameObjects and asking the components of each for their
 * area, text and interactable state. Where several components could answer, the first that does
 * wins. ScreenRectOf and TextOf hold that lookup on their own, so the script runner's targets and
 * text conditions see the same area and text as the dump.
 */
#include "app/SceneDump.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/HideFlags.h"
#include "engine/runtime/Time.h"
#include "engine/text/Utf8Writer.h"
#include "engine/ui/Label.h"

#include <nlohmann/json.hpp>

std::optional<Engine::Rect> SceneDump::ScreenRectOf(const Engine::GameObject* object) {
  // The transform is asked before the components, so its rectangle wins whenever it has one.
  if (auto r = object->GetTransform()->ScreenRect()) { return r; }
  for (int i = 0; i < object->ComponentCount(); ++i) {
    if (auto r = object->ComponentAt(i)->ScreenRect()) { return r; }
  }
  return std::nullopt;
}

namespace {

// The lines a label is laid out in, as drawn, so a test can tell a word cut in two or a text wider
// than its rectangle.
nlohmann::ordered_json LabelLayout(Engine::UI::Label& label) {
  // The layout is read just below, so the mesh is brought up to date first; otherwise the lines
  // could belong to an earlier text or size.
  label.ForceMeshUpdate();
  const Engine::Text::TextLayoutResult& layout = label.Block().Layout();
  auto lines = nlohmann::ordered_json::array();
  for (const Engine::Text::LaidOutLine& line : layout.lines) {
    std::string text;
    for (int k = 0; k < line.characterCount; ++k) {
      size_t index = static_cast<size_t>(line.firstCharacter + k);
      // A line's character range may reach past the laid-out characters; such indices are skipped
      // rather than read.
      if (index < layout.characters.size()) { Engine::Text::AppendUtf8(text, layout.characters[index].codepoint); }
    }
    lines.push_back(std::move(text));
  }
  nlohmann::ordered_json out;
  out["lines"] = std::move(lines);
  out["width"] = layout.PreferredWidth();
  out["box"] = label.Block().Settings().boxWidth;
  out["size"] = layout.fontSize;
  return out;
}

}  // namespace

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
        // Flips the bottom-left origin to top-left: on a screen 1000 high, y 100 with height 50
        // becomes 1000 - 150 = 850.
        if (auto r = ScreenRectOf(o)) { e["rect"] = {r->x, screenHeight - (r->y + r->height), r->width, r->height}; }
        std::optional<bool> interactable;
        Engine::UI::Label* label = nullptr;
        for (int i = 0; i < o->ComponentCount(); ++i) {
          Engine::Component* c = o->ComponentAt(i);
          if (!interactable) { interactable = c->DumpInteractable(); }
          if (!label) { label = dynamic_cast<Engine::UI::Label*>(c); }
        }
        if (auto text = TextOf(o)) { e["text"] = *text; }
        if (interactable) { e["interactable"] = *interactable; }
        // Inactive or empty labels get no layout entry, so no mesh update is forced on them.
        if (label && o->ActiveInHierarchy() && !label->GetText().empty()) { e["layout"] = LabelLayout(*label); }
        objects.push_back(std::move(e));
        return true;
      },
      true);
  doc["objects"] = std::move(objects);
  // The replace handler puts U+FFFD for invalid UTF-8, where the default handler would throw and
  // lose the whole dump.
  return doc.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
