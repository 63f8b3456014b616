#pragma once

#include "daily_challenge/ui/DailyChallengePopUpBase.h"

#include <functional>

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI
class ScrollableTabView;

// Two swipeable pages on how the daily challenge works; it opens on the first page every time.
class HowToPlayPopUp : public DailyChallengePopUpBase {
 public:
  Engine::UI::Label* headerText = nullptr;
  Engine::UI::Label* firstTabFirstSentenceText = nullptr;
  Engine::UI::Label* secondTabFirstSentenceText = nullptr;
  Engine::UI::Label* secondTabSecondSentenceText = nullptr;
  ScrollableTabView* scrollableTabView = nullptr;
  Engine::UI::Button* closeButton = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void HandleBackButton() override;
  void SetCallback(std::function<void()> callback) { closeCallback = std::move(callback); }

 private:
  void Close();
  std::function<void()> closeCallback;
};
