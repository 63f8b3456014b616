#pragma once

#include "core/board/BusListeners.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"
#include "sdk/foundation/util/DateTime.h"

#include <string>

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine::UI

// The short bar on the game screen that names the daily challenge being played or resumed. It lives
// on an object that stays active, so it hears its requests while the bar itself is hidden.
class DailyChallengeInfoBar : public Engine::Component {
 public:
  using DateTime = Qavix::Core::Util::DateTime;
  // The value names form the localisation terms of the bar's text.
  enum class InfoTpe : int { Play = 0, Resume = 1 };

  Engine::GameObject* bar = nullptr;
  Engine::UI::Label* infoText = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  Engine::UI::Image* backgroundImage = nullptr;
  Engine::Color defaultBackgroundColor{0, 0, 0, 0.6f};
  Engine::Color themedBackgroundColor{0.1f, 0.1f, 0.1f, 0.8f};

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;
  void ShowPlayInfo(const DateTime& date);
  void ShowResumeInfo(const DateTime& date);
  void OnBackgroundUpdated();
  void ShowInfo(const DateTime& date, InfoTpe infoType);

 private:
  // "Daily challenge 3/16/2021": the term of the type and the date's short form.
  static std::string InfoText(const DateTime& date, InfoTpe infoType);
  void Finished(InfoTpe infoType);

  BusListeners _listeners;
  Engine::Tween _sequence;
  bool _showing = false;
  InfoTpe _showingType = InfoTpe::Play;
  float showDuration = 3.0f;
};
