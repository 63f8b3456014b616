#pragma once

#include "engine/runtime/Component.h"

#include <functional>
#include <optional>

enum class ToolbarTooltipPopupType {
  DailyChallengeDailyOffer = 7,
  DailyChallengePlayTodayChallenge = 8,
  DailyChallengeSpecialEventActive = 9,
  DailyChallengeSpecialEventEndSoon = 10,
  DailyChallengeDataFetch = 11
};

enum class ToolbarTooltipPopupContent { DailyChallenge = 3 };

// The tooltip bubble over a toolbar button. Its bubble view is not part of the game screen yet:
// a request is kept as the tooltip on show, and nothing is drawn.
class ToolbarTooltipPopup : public Engine::Component {
 public:
  struct Request {
    ToolbarTooltipPopupType type;
    ToolbarTooltipPopupContent content;
    bool forButton;
    bool autoClose;
  };

  void ShowPopup(ToolbarTooltipPopupType type, ToolbarTooltipPopupContent content, bool forButton, bool autoClose,
                 std::function<void()> callback, std::function<void()> buttonAction);

  // The tooltip last asked for; none before the first.
  const std::optional<Request>& Shown() const { return _shown; }

 private:
  std::optional<Request> _shown;
  std::function<void()> _callback;
  std::function<void()> _buttonAction;
};
