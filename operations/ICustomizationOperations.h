#pragma once

// What customization takes from the game's operations layer and the shell, through one narrow seam:
// experiment variables, the analytics events it sends, the loading cover and the toolbar notices.
// The operations layer installs its implementation at start-up; until then (and in runs without
// it) the default answers are those of a game before anything has arrived: no experiment reply,
// events dropped, no cover shown, notices closed at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ICustomizationOperations {
 public:
  virtual ~ICustomizationOperations() = default;

  virtual bool IsExperimentsAvailable() { return false; }
  virtual std::optional<std::string> GetVariableValueForExperiment(const std::string& /*experiment*/,
                                                                   const std::string& /*variable*/) {
    return std::nullopt;
  }
  // One analytics event of the customization catalogue, by its operation name (for example
  // "SendCustomizationUseEvent") with its arguments as texts in order.
  virtual void SendEvent(const std::string& /*name*/, const std::vector<std::string>& /*arguments*/) {}
  // The shell's loading cover over a rewarded flow; it hides itself when the deck (or the
  // background) it waits for is shown, or when the video fails or closes without reward.
  virtual void ActivateLoadingScreen(bool /*waitForDeck*/, bool /*waitForBackground*/) {}
  virtual void HideLoadingScreen() {}

  // A customization notice in the toolbar's action bubble over the settings button. `closed` runs
  // once when the bubble has gone (at once when none can be shown); `button` when its button is
  // tapped, before it closes.
  enum class Notice { DeckNewItem, BackgroundNewItem, DeckDrained, BackgroundDrained };
  virtual void ShowNotice(Notice /*notice*/, const std::string& /*text*/, std::function<void()> closed,
                          std::function<void()> /*button*/) {
    if (closed) { closed(); }
  }

  // The installed implementation; a default one when none was installed.
  static ICustomizationOperations& Current();
  static void Install(std::shared_ptr<ICustomizationOperations> operations);
};
