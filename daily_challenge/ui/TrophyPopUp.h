#pragma once

#include "core/board/BusListeners.h"
#include "daily_challenge/MonthlyProgress.h"
#include "daily_challenge/ui/DailyChallengePopUpBase.h"

#include <string_view>

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI
class MonthlyProgressView;

// The value names form localisation terms.
enum class TrophyPopUpType : int { Progress = 0, Bronze = 1, Silver = 2, Gold = 3 };

std::string_view TrophyPopUpTypeName(TrophyPopUpType type);

// Shown at the game start after the first win of a day: the cup the win reached, or the month's bar
// when it reached none. It ends the between-games trophy task when the player closes it.
class TrophyPopUp : public DailyChallengePopUpBase {
 public:
  // Scene references.
  Engine::UI::Label* headerText = nullptr;
  Engine::UI::Label* wonText = nullptr;
  Engine::UI::Label* trophyText = nullptr;
  Engine::UI::Label* buttonText = nullptr;
  Engine::UI::Image* topBarImage = nullptr;
  Engine::GameObject* progressTopBar = nullptr;
  Engine::GameObject* crownObject = nullptr;
  Engine::GameObject* trophyObject = nullptr;
  // The cup picture, tinted by the cup reached.
  Engine::UI::Image* trophyImage = nullptr;
  Engine::Color bronzeColor{0.80f, 0.50f, 0.20f, 1};
  Engine::Color silverColor{0.75f, 0.77f, 0.80f, 1};
  Engine::Color goldColor{0.98f, 0.78f, 0.18f, 1};
  Engine::UI::Button* mainButton = nullptr;
  MonthlyProgressView* monthlyProgressView = nullptr;

  TrophyPopUpType trophyPopUpType = TrophyPopUpType::Progress;
  int month = 0;
  int year = 0;

  void DescribeReferences(Engine::References& refs) override;
  void Init() override;
  void OnDestroy() override;
  void SetTrophyType(const MonthlyProgress& progress);
  TrophyPopUpType ResolvePopUpType() const;
  void Show() override;
  void Hide() override;
  void HandleBackButton() override;
  void PlayAnimation();
  void SetTrophyImage();
  void UpdateTopBarImage();
  void SendShownAnalyticsEvent();

 private:
  void Close();

  BusListeners _listeners;
  int currentCrownCount = 0;
  int bronzeCrownCount = 0;
  int silverCrownCount = 0;
  int goldCrownCount = 0;
};
