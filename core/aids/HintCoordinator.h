#pragma once

#include "core/aids/BoardAid.h"
#include "core/aids/Hint.h"
#include "core/board/BusListeners.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Sequence.h"

#include <vector>

class Card;
class Foundation;
class Stock;
class Tableau;
class Talon;
namespace Engine {
class GameObject;
class RectTransform;
class SpriteRenderer;
}  // namespace Engine

// The hint button's component on the object tagged "MainBoard": searches the board for moves the
// player could make by hand (asking the holders' own acceptance tests), charges a hint for a list it
// presents, and shows each hint in turn as a copy of the card flying to its target under a
// highlight frame. With nothing to move it flashes the stock or says that no hint exists. With no
// hints left it offers a rewarded video within the per-game limit.
//
// The flying copy is drawn only: it has no touch area and no input handlers and belongs to no
// holder or board list, so a tap can never reach it and no move can name it.
//
// Timing of one presented hint: 0.3 s after it is announced the card and frame fly to the target in
// 1 s while fading to alpha 0.1 over 1.25 s; the next hint follows 1.6 s after the flight started.
// While a copy flies, a new request is ignored (and not charged).
class HintCoordinator : public BoardAid {
 public:
  static constexpr int HintClonePileIndex = 4 * 52;
  static constexpr float StartDelay = 0.3f;
  static constexpr float FlightSeconds = 1.0f;
  static constexpr float FadeSeconds = 1.25f;
  static constexpr float FadeAlpha = 0.1f;
  static constexpr float HintInterval = 1.6f;
  static constexpr float FrameMargin = 0.03f;

  // Scene data.
  Engine::SpriteRenderer* _hintIndicator = nullptr;
  Engine::RectTransform* _hintButtonRectTransform = nullptr;

  HintCoordinator() = default;
  HintCoordinator(const HintCoordinator& other);

  static HintCoordinator* MainCoordinator();

  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  // Board searches: pure queries, they change nothing.
  std::vector<Hint> GetSingleMoveHints() const;
  std::vector<Hint> GetDoubleMoveHints() const;
  bool IsRecycleHintAvailable() const;
  Foundation* AskFoundationsForValidMove(Card* card) const { return FirstAcceptingFoundation(card); }
  Tableau* AskTableausForValidMove(Card* card) const { return FirstAcceptingTableau(card); }
  static bool IsNextCard(const Card* card, const Card* lastCard);

  void StartHint();
  bool ShowHints();
  void DecideForHintAdPopup();
  void StartRewardedAdForHint();
  void JumpButton();
  bool IsConnectionExist() const;
  bool HasHintClone() const { return static_cast<bool>(_hintClone); }
  Engine::GameObject* HintClone() const { return _hintClone.Get(); }
  bool ShouldShowHintAdPopup() const { return _shouldShowHintAdPopup; }

  // Reached by the board, the cards and the stock through the main coordinator; nothing happens
  // while no coordinator is in the scene.
  static void CancelHintAnimations();
  static void CancelCurrentHintsWithAdPopup(bool showAdPopup);

 private:
  void CancelHintAnimationsHere();
  void CancelCurrentHintsWithAdPopupHere(bool showAdPopup);
  void OnHintActionPopupWatchAd();
  Engine::Routine ShowHintsRoutine(std::vector<Hint> hints);
  // One hint: the copy and the frame appear on the card, then fly to the target.
  void ShowHintAnimation(const Hint& hint, int index, int totalCount);
  void StartHintFlight(const Hint& hint);
  Engine::Routine ShowHintAnimationOnRect(Engine::Vector2 position, Engine::Vector2 size, float delay);
  Engine::Routine ShowHintAdPopupIfNecessary();
  void DestroyHintClone();
  void SetFrameAlpha(float alpha);
  void HideFrame();

  std::vector<Engine::RoutineHandle> _hintAnimationFrameRoutines;
  std::vector<Engine::Sequence> _sequences;
  // A handle: the clone may be destroyed before this coordinator (the scene tears down in any order).
  Engine::Handle<Engine::GameObject> _hintClone;
  bool _shouldShowHintAdPopup = false;
  BusListeners _listeners;
};
