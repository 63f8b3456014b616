/*
 * Fills one row of the missions list and runs its collect and skip actions. UpdateCell copies a
 * mission into the row and derives texts, reward icons, progress and the visible button from it. A
 * collect tap broadcasts the reward and starts CollectAnimation, which fades in the reward text,
 * reads the mission again from the coordinator and calls UpdateCell. Item art arrives later
 * through callbacks, matched to the row by a generation number. The row grants no reward and skips
 * no mission itself; it only sends messages.
 */
#include "customization/missions/DailyMissionCell.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/BackgroundCustomizationManager.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "customization/missions/DailyMissionPersistentStore.h"
#include "customization/missions/MissionNotificationBase.h"
#include "customization/missions/MissionProgressBar.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/QTrackEvents.h"
#include "ui/RewardedAdButton.h"

using Events = SolitaireMessengerEvents;

namespace {

void SetLabel(Engine::UI::Label* label, const std::string& text) {
  if (label) { label->SetText(text); }
}

void SetShown(Engine::GameObject* object, bool shown) {
  if (object) { object->SetActive(shown); }
}

// An image without art draws nothing rather than a blank block.
void SetArt(Engine::UI::Image* image, Engine::Render::SpritePtr sprite) {
  // Must be tested before the sprite is moved away on the next line. The image itself must not be
  // null; unlike the other helpers, this one leaves that check to its callers.
  image->SetEnabled(sprite != nullptr);
  image->SetSprite(std::move(sprite));
}

void SetAlpha(Engine::UI::CanvasGroup* group, float alpha) {
  if (group) { group->SetAlpha(alpha); }
}

}  // namespace

void DailyMissionCell::DescribeReferences(Engine::References& refs) {
  refs.Required("_contentCanvasGroup", _contentCanvasGroup);
  refs.Required("_rewardCanvasGroup", _rewardCanvasGroup);
  refs.Required("_descriptionText", _descriptionText);
  refs.Required("_backgroundImage", _backgroundImage);
  refs.Required("_backgroundCompletedImage", _backgroundCompletedImage);
  refs.Required("_collectButton", _collectButton);
  refs.Required("_inactiveCollectButton", _inactiveCollectButton);
  refs.Required("_skipButton", _skipButton);
  refs.Required("_skipWatchButton", _skipWatchButton);
  refs.Required("_completedContainer", _completedContainer);
  refs.Required("_progressContainer", _progressContainer);
  refs.Required("_progressMask", _progressMask);
  refs.Required("_progressText", _progressText);
  refs.Required("_completedText", _completedText);
  refs.Required("_collectButtonText", _collectButtonText);
  refs.Required("_skipButtonText", _skipButtonText);
  refs.Required("_rewardTexts1", _rewardTexts1);
  refs.Required("_rewardTexts2", _rewardTexts2);
  refs.Required("_rewardTexts3", _rewardTexts3);
  refs.Required("_rewardGroups", _rewardGroups);
  refs.Required("_rewardImages1", _rewardImages1);
  refs.Required("_rewardImages2", _rewardImages2);
  refs.Required("_rewardImages3", _rewardImages3);
  refs.Required("_hintSprite", _hintSprite);
  refs.Required("_shuffleSprite", _shuffleSprite);
  refs.Required("_deckSprite", _deckSprite);
  refs.Required("_backgroundSprite", _backgroundSprite);
  refs.Required("_rewardAnimationText", _rewardAnimationText);
}

void DailyMissionCell::Awake() {
  // Only CollectAnimation makes the reward text visible.
  SetAlpha(_rewardCanvasGroup, 0.0f);
  SetLabel(_completedText, Engine::Localization::Translate("DMCompleted"));
  SetLabel(_collectButtonText, Engine::Localization::Translate("DMCollect"));
  if (_collectButton) {
    _collectButton->OnClick().AddListener([this] { OnCollectButtonTapped(); });
  }
  if (_skipWatchButton) {
    // The tap is taken from _skipWatchButton, while _skipButton is the object that UpdateCell
    // shows and hides.
    _skipWatchButton->OnClick().AddListener([this] { OnSkipButtonTapped(); });
  }
}

void DailyMissionCell::Start() {
  SetLabel(_skipButtonText, Engine::Localization::Translate("DMSkip"));
  // A row made from its template shows the video's state from the start; changes follow by message.
  if (_skipButton) {
    if (auto* video = _skipButton->GetComponent<RewardedAdButton>()) { video->UpdateAdButtonState(); }
  }
}

std::string DailyMissionCell::RewardText(const DailyMissionReward& reward, bool longForm) {
  const std::string amount = " x" + std::to_string(reward.amount);
  // A single "Deck" reward of 3 reads "Durability x3" and a single "Hint" of 2 reads "Hint x2".
  // Beside other rewards they read " x3" and " x2", leaving the icon to tell the kind.
  if (!longForm) { return amount; }
  const bool durability = reward.type == "Deck" || reward.type == "Background";
  return (durability ? std::string("Durability") : reward.type) + amount;
}

Engine::Render::SpritePtr DailyMissionCell::RewardSprite(const DailyMissionReward& reward) const {
  if (reward.type == "Hint") { return _hintSprite; }
  if (reward.type == "Deck") { return _deckSprite; }
  if (reward.type == "Background") { return _backgroundSprite; }
  // Any type not named above also gets the shuffle icon.
  return _shuffleSprite;
}

void DailyMissionCell::ShowRewardArt(Engine::UI::Image* image, const DailyMissionReward& reward) {
  SetArt(image, RewardSprite(reward));
  const bool deck = reward.type == "Deck";
  // The stock icon is final for types without art of their own and for items without a key.
  if ((!deck && reward.type != "Background") || reward.optionalKey.empty()) { return; }
  // The item's own art replaces the icon when it arrives, unless the row shows another mission by then.
  Engine::Handle<DailyMissionCell> self(this);
  Engine::Handle<Engine::UI::Image> target(image);
  // Handles cover a row or image destroyed during the load; the number covers a row that was
  // reused. A request made at generation 4 is ignored once UpdateCell has moved the row to 5.
  const int generation = _artGeneration;
  auto arrived = [self, target, generation](Engine::Render::SpritePtr sprite) {
    DailyMissionCell* cell = self.Get();
    Engine::UI::Image* shown = target.Get();
    if (cell && shown && cell->_artGeneration == generation) { SetArt(shown, std::move(sprite)); }
  };
  if (deck) {
    DeckCustomizationManager::Instance().GetDeckPreviewSprite(reward.optionalKey + "Box", arrived);
  } else {
    BackgroundCustomizationManager::Instance().GetBackgroundSprite(reward.optionalKey, arrived);
  }
}

void DailyMissionCell::UpdateCell(const DailyMissionData& m) {
  // CollectAnimation passes _dailyMissionData itself, so m may refer to this very field. Changing
  // the field further down would then change m too.
  _dailyMissionData = m;
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  // Without a coordinator the raw description key is shown.
  _description = coordinator ? coordinator->GetLocalizedDescription(m.descriptionKey, m.dailyMissionParameter.parameter)
                             : m.descriptionKey;
  SetLabel(_descriptionText, _description);

  // Rewards: one slot in long form; two or three in short form.
  const std::size_t count = m.dailyMissionRewards.size();
  // The bounds protect count - 1, which indexes three-element arrays below: 0 would wrap around to
  // a huge index and 4 would run past the end.
  if (count >= 1 && count <= 3) {
    _rewards.clear();
    for (const DailyMissionReward& reward : m.dailyMissionRewards) {
      _rewards.push_back(RewardText(reward, count == 1));
    }
    std::vector<Engine::UI::Label*>* groups[] = {&_rewardTexts1, &_rewardTexts2, &_rewardTexts3};
    std::vector<Engine::UI::Label*>& shown = *groups[count - 1];
    for (std::size_t i = 0; i < shown.size() && i < _rewards.size(); ++i) { SetLabel(shown[i], _rewards[i]); }
    // Group i holds the layout for i + 1 rewards, so two rewards show group 1 and hide the others.
    for (std::size_t i = 0; i < _rewardGroups.size(); ++i) { SetShown(_rewardGroups[i], i == count - 1); }
    std::vector<Engine::UI::Image*>* images[] = {&_rewardImages1, &_rewardImages2, &_rewardImages3};
    std::vector<Engine::UI::Image*>& icons = *images[count - 1];
    // Raised before the new requests, so they capture the new number and replies still on their
    // way for the previous content no longer match.
    ++_artGeneration;
    for (std::size_t i = 0; i < icons.size() && i < count; ++i) {
      if (icons[i]) { ShowRewardArt(icons[i], m.dailyMissionRewards[i]); }
    }
  }
  _rewardAnimation.clear();
  for (const DailyMissionReward& reward : m.dailyMissionRewards) {
    const bool durability = reward.type == "Deck" || reward.type == "Background";
    // Puts a space between entries but not before the first: a "Hint" of 2 and a "Deck" of 5 give
    // "+2 Hint +5 Durability".
    if (!_rewardAnimation.empty()) { _rewardAnimation += " "; }
    _rewardAnimation += "+";
    _rewardAnimation += std::to_string(reward.amount);
    _rewardAnimation += " ";
    _rewardAnimation += durability ? std::string("Durability") : reward.type;
  }
  SetLabel(_rewardAnimationText, _rewardAnimation);

  const DailyMissionProgress& progress = m.dailyMissionProgress;
  _progress = std::to_string(progress.currentStep) + "/" + std::to_string(progress.targetStep);
  SetLabel(_progressText, _progress);
  _fill = MissionProgressBar::Fraction(progress.currentStep, progress.targetStep);
  // The mask is cut to a share of the container's width: 200 wide with a fill of 0.25 gives 50,
  // and no container gives 0.
  MissionProgressBar::SetWidth(_progressMask, _progressContainer ? _progressContainer->Size().x * _fill : 0.0f);

  _showsInactiveCollect = false;
  // Exactly one of the four flags ends up true. An unfinished mission offers skip, except the
  // complete-all mission, which shows the inactive collect button. A finished one shows collect
  // until its reward is taken, then completed.
  if (!m.IsComplete()) {
    _showsCollect = false;
    _showsCompleted = false;
    const bool completeAll = m.code == DailyMissionCode::CompleteAllMissions;
    _showsSkip = !completeAll;
    _showsInactiveCollect = completeAll;
  } else {
    _showsSkip = false;
    _showsCollect = !m.isRewardCollected;
    _showsCompleted = m.isRewardCollected;
  }
  SetShown(_skipButton, _showsSkip);
  SetShown(_inactiveCollectButton, _showsInactiveCollect);
  if (_collectButton) { _collectButton->GetGameObject()->SetActive(_showsCollect); }
  SetShown(_completedContainer, _showsCompleted);
  SetShown(_backgroundImage, !_showsCompleted);
  SetShown(_backgroundCompletedImage, _showsCompleted);
  SetCollectResponds(_showsCollect);
}

void DailyMissionCell::SetCollectResponds(bool responds) {
  // The row keeps its own flag besides the button's state, and the tap handler tests the flag, so
  // it holds even when no button is assigned.
  _collectResponds = responds;
  if (_collectButton) { _collectButton->SetInteractable(responds); }
}

void DailyMissionCell::OnCollectButtonTapped() {
  // Taps during the animation end here, so one reward is not announced twice.
  if (!_collectResponds) { return; }
  QTrackEvents::SendMissionCollectedEvent(
      _dailyMissionData.descriptionKey, true, DailyMissionCoordinator::GetAnalyticsRewardString(_dailyMissionData),
      DailyMissionPersistentStore::GetLastRecordedDayId(), _dailyMissionData.dailyMissionProgress.targetStep);
  // Paired with DailyMissionCellAnimationFinished, which CollectAnimation sends as its last step.
  SolitaireMessenger::Broadcast<>(Events::DailyMissionCellAnimationStarted);
  // Switched off before the reward message, so a listener that causes another tap during the
  // broadcast cannot collect again.
  SetCollectResponds(false);
  // A listener may update this row while the message is being delivered; the copy keeps what the
  // others receive unchanged.
  const DailyMissionData mission = _dailyMissionData;
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionRewardCollected, mission);
  StartRoutine(CollectAnimation());
}

Engine::Routine DailyMissionCell::CollectAnimation() {
  auto fade = [](Engine::UI::CanvasGroup* group, float from, float to, float seconds) {
    // Linear blend, with t as the elapsed share: from 1 to 0, t = 0.25 gives an alpha of 0.75. The
    // values are captured by copy because the animation outlives this call.
    return MissionNotificationBase::Animate(seconds,
                                            [group, from, to](float t) { SetAlpha(group, from + (to - from) * t); });
  };
  // The content must be gone before the reward text appears in its place. The steps add up to 3.4
  // seconds: 0.4 out, 0.4 in, 2.0 hold, 0.2 out and 0.4 back in.
  co_yield fade(_contentCanvasGroup, 1.0f, 0.0f, 0.4f);
  co_yield fade(_rewardCanvasGroup, 0.0f, 1.0f, 0.4f);
  co_yield Engine::WaitForSeconds{2.0f};
  co_yield fade(_rewardCanvasGroup, 1.0f, 0.0f, 0.2f);
  // The row shows what the list holds now: collected.
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  if (coordinator && coordinator->CurrentDailyMissions()) {
    // The list may have changed during the waits, so the mission is looked up by identity rather
    // than by a kept position. Without a match the row keeps the data it had.
    for (const DailyMissionData& mission : *coordinator->CurrentDailyMissions()) {
      if (mission.SameMission(_dailyMissionData)) {
        _dailyMissionData = mission;
        break;
      }
    }
  }
  // Done while the content is fully transparent, so the change of buttons and background is not
  // seen.
  UpdateCell(_dailyMissionData);
  co_yield fade(_contentCanvasGroup, 0.0f, 1.0f, 0.4f);
  SolitaireMessenger::Broadcast<>(Events::DailyMissionCellAnimationFinished);
}

void DailyMissionCell::OnSkipButtonTapped() {
  // Only the ad flow is requested, with a copy of the mission. The row looks the same until a
  // later UpdateCell brings a new state.
  const DailyMissionData mission = _dailyMissionData;
  SolitaireMessenger::Broadcast<DailyMissionData>(Events::DailyMissionStartRewardedAdFlow, mission);
}
