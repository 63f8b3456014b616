#pragma once

#include "customization/missions/DailyMissionData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListRowView.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

// One row of the mission list: the mission text, "current/target" over a bar, the rewards, and a
// collect button (finished, not yet collected), a greyed collect button (the unfinished complete-all
// mission) or a skip-by-video button (any other unfinished mission). A collect tap plays the 3.4 s
// reward animation, during which the list holds back its reloads.
class DailyMissionCell : public Engine::UI::ListRowView {
 public:
  static constexpr float CollectAnimationSeconds = 3.4f;

  // Scene data; every reference is optional.
  Engine::UI::CanvasGroup* _contentCanvasGroup = nullptr;
  Engine::UI::CanvasGroup* _rewardCanvasGroup = nullptr;
  Engine::UI::Label* _descriptionText = nullptr;
  Engine::GameObject* _backgroundImage = nullptr;
  Engine::GameObject* _backgroundCompletedImage = nullptr;
  Engine::UI::Button* _collectButton = nullptr;
  Engine::GameObject* _inactiveCollectButton = nullptr;
  Engine::GameObject* _skipButton = nullptr;
  // The skip button's watch button; a tap asks for the skip video.
  Engine::UI::Button* _skipWatchButton = nullptr;
  Engine::GameObject* _completedContainer = nullptr;
  Engine::RectTransform* _progressContainer = nullptr;
  Engine::RectTransform* _progressMask = nullptr;
  Engine::UI::Label* _progressText = nullptr;
  Engine::UI::Label* _completedText = nullptr;
  Engine::UI::Label* _collectButtonText = nullptr;
  Engine::UI::Label* _skipButtonText = nullptr;
  // The reward slots' captions, one list of labels per group of one, two and three rewards.
  std::vector<Engine::UI::Label*> _rewardTexts1, _rewardTexts2, _rewardTexts3;
  // The three groups' objects (only the one for the row's reward count shows) and their slot icons;
  // a themed deck or background shows its own art once it has arrived, the generic icon until then.
  std::vector<Engine::GameObject*> _rewardGroups;
  std::vector<Engine::UI::Image*> _rewardImages1, _rewardImages2, _rewardImages3;
  Engine::Render::SpritePtr _hintSprite, _shuffleSprite, _deckSprite, _backgroundSprite;
  Engine::UI::Label* _rewardAnimationText = nullptr;

  DailyMissionCell() = default;
  DailyMissionCell(const DailyMissionCell& other) = default;
  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void RefreshCellView() override { UpdateCell(_dailyMissionData); }

  void UpdateCell(const DailyMissionData& dailyMissionData);
  void OnCollectButtonTapped();
  void OnSkipButtonTapped();

  // What the row shows.
  const DailyMissionData& Mission() const { return _dailyMissionData; }
  const std::string& DescriptionText() const { return _description; }
  const std::string& ProgressText() const { return _progress; }
  float FillFraction() const { return _fill; }
  const std::vector<std::string>& RewardTexts() const { return _rewards; }

  // A reward slot's caption: "Hint x2", "Durability x1" in long form, " x2" in short form.
  static std::string RewardText(const DailyMissionReward& reward, bool longForm);

 private:
  void SetCollectResponds(bool responds);
  Engine::Render::SpritePtr RewardSprite(const DailyMissionReward& reward) const;
  void ShowRewardArt(Engine::UI::Image* image, const DailyMissionReward& reward);
  Engine::Routine CollectAnimation();

  DailyMissionData _dailyMissionData;
  std::string _description, _progress, _rewardAnimation;
  std::vector<std::string> _rewards;
  float _fill = 0.0f;
  int _artGeneration = 0;
  bool _showsSkip = false, _showsCollect = false, _showsInactiveCollect = false, _showsCompleted = false;
  bool _collectResponds = false;
};
