#pragma once

// The harness's `dump`: every object of the loaded scenes (and the kept ones), in hierarchy order, as
// {"frame":n,"time":s,"objects":[{"path","name","tag","active","rect":[x,y,w,h],"text","interactable"}]}
// with rectangles in screen pixels from the top-left corner. Objects hidden from the hierarchy are left out.
// A canvas label adds how it is laid out, in its own canvas units:
// "layout":{"lines":["..."],"width":widest line,"box":the rectangle's width,"size":the size used}.

#include "engine/math/Rect.h"

#include <optional>
#include <string>

namespace Engine {
class GameObject;
}

class SceneDump {
 public:
  static std::string ToJson();
  // The object's on-screen area (bottom-left origin), from its first component that has one.
  static std::optional<Engine::Rect> ScreenRectOf(const Engine::GameObject* object);
  // The object's text as the dump shows it, from its first component that has one.
  static std::optional<std::string> TextOf(const Engine::GameObject* object);
};
