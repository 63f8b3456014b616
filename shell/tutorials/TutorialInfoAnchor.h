#pragma once

// Where an explanation box's anchor stands while its box is shown. A tutorial places the anchor against the
// element the box explains when it shows the box, but the screen beneath may be laid out again afterwards (the
// window resized or turned, a panel grown): the box asks its anchor for its place again every frame, before it
// follows it, so it keeps the same place against that element.

#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace Engine {
class RectTransform;
}

class TutorialInfoAnchor : public Engine::Component {
 public:
  // The anchor's own, or a new one on it.
  static TutorialInfoAnchor& Of(Engine::RectTransform& anchor);

  // At the world y of the reference's centre + the overlay's scale factor × distance; x and z kept.
  void FollowAt(const Engine::RectTransform* reference, float distance);
  // At the anchored position it has now, moved (keeping its x and z) the overlay's scale factor × margin clear
  // of the reference where the two overlap: below it when the box stays inside the overlay there, else above.
  void KeepClearOf(const Engine::RectTransform* reference, float margin);
  // Puts the anchor where its rule says, against the reference as it stands now.
  void Place();

 private:
  enum class Rule { Stay, Follow, Clear };
  Rule _rule = Rule::Stay;
  Engine::Handle<const Engine::RectTransform> _reference;
  float _amount = 0;
  Engine::Vector2 _home;
};
