/*
 * Declares the row view that ExclusiveOfferSettingsPanel hands to its recycling list. For each
 * data index the panel takes a card from the list, sets `panel` and then calls UpdateView. The
 * card keeps the progress it shows in _shown and its tween in _sequence; ShownProgress and
 * IsAnimating only read these two.
 */
#pragma once

#include "ads/offers/ExclusiveOfferData.h"
#include "core/board/BusListeners.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ListRowView.h"

#include <map>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Image;
class Label;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

class CountdownText;
class RewardedAdButton;
class ExclusiveOfferSettingsPanel;

// One card of the offer wall, bound to one offer slot: its reward, time left and watch button.
// It plays a reward burst when its offer is completed and a swap when its slot gets a new offer.
class ExclusiveOfferSettingsCellView : public Engine::UI::ListRowView {
 public:
  // The panel's own cellSize, which the list asks for, has the same default of 650 but is a
  // separate scene value: a change here does not reach the list's layout.
  static constexpr float CellSize = 650.0f;

  ExclusiveOfferSettingsCellView() = default;
  ExclusiveOfferSettingsCellView(const ExclusiveOfferSettingsCellView&) = default;

  // Scene data.
  Engine::UI::Image* backgroundImage = nullptr;
  Engine::UI::Image* sunburstImage = nullptr;
  // The card's colour by sprite name, where the atlas has no such sprite.
  std::map<std::string, Engine::Color> spriteColors;
  Engine::UI::Label* headerText = nullptr;
  Engine::UI::Label* contentText = nullptr;
  Engine::UI::Label* completedText = nullptr;
  Engine::UI::Label* timeLeftText = nullptr;
  CountdownText* countdown = nullptr;
  Engine::GameObject* ShuffleParent = nullptr;
  Engine::GameObject* HintParent = nullptr;
  Engine::GameObject* ShuffleHintParent = nullptr;
  Engine::GameObject* DeckParent = nullptr;
  Engine::GameObject* BackgroundParent = nullptr;
  Engine::GameObject* CompletedParent = nullptr;
  Engine::UI::Image* deckImage = nullptr;
  Engine::UI::Image* backgroundItemImage = nullptr;
  RewardedAdButton* watchButton = nullptr;
  Engine::UI::CanvasGroup* offerGroup = nullptr;
  Engine::RectTransform* content = nullptr;
  float fadeInDuration = 0.25f;
  float fadeOutDuration = 0.25f;
  Engine::RectTransform* reward = nullptr;
  Engine::UI::CanvasGroup* rewardGroup = nullptr;
  Engine::UI::Label* rewardText = nullptr;
  Engine::GameObject* hintIcon = nullptr;
  Engine::GameObject* shuffleIcon = nullptr;
  Engine::GameObject* hintShuffleIcon = nullptr;
  Engine::GameObject* deckIcon = nullptr;
  Engine::GameObject* backgroundIcon = nullptr;

  // Null until the panel's GetCellView sets it, which it does before each UpdateView call.
  ExclusiveOfferSettingsPanel* panel = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnDisable() override;
  void DescribeReferences(Engine::References& refs) override;

  // This refers to the member itself and follows its later changes; take a copy to compare the
  // progress before and after an update.
  const OfferProgressPtr& ShownProgress() const { return _shown; }
  // `index` is the card number, not the slot: with offers in slots 0 and 2, card 1 stands for slot
  // 2.
  void UpdateView(int index, bool resetAnimation);
  void UpdateContent(const OfferProgressPtr& progress);
  void UpdateRemainingText(bool force);
  void UpdateAdButtonText();
  void RefreshCellView() override;
  void ResetAnimation();
  // A sequence that has run to its end does not count, even if it is still active.
  bool IsAnimating() const { return _sequence.IsActive() && !_sequence.IsComplete(); }

 private:
  OfferProgressPtr CurrentProgress() const;
  void UpdateReward();
  void PlayUpdateAnimation();
  void SetSprite(Engine::UI::Image* image, const std::string& name);

  std::string spriteAtlas = "Offers";
  float rewardShowDuration = 1.0f;

  BusListeners _listeners;
  OfferProgressPtr _shown;
  Engine::Sequence _sequence;
  int _clockListener = 0;
};
