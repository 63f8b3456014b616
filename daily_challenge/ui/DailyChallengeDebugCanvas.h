#pragma once

#include "daily_challenge/MonthlyProgress.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"

#include <functional>
#include <string>
#include <vector>

class DailyChallengeCanvas;

// Recognises circles drawn with one finger: a stroke of at least ten sampled points whose segments
// never turn back, long compared with the screen and ending near where it began.
class CircleGestureDetector {
 public:
  static constexpr float MinPointDistance = 10.0f;
  static constexpr std::size_t MinPoints = 10;

  // Samples a pointer position; one closer than 10 units to the last kept point is dropped.
  void AddPoint(Engine::Vector2 point);
  // The finger lifted: the stroke and the circles counted so far are forgotten.
  void Lift();
  // True once `circlesToShow` circles were drawn without lifting the finger.
  bool Evaluate(int screenWidth, int screenHeight, int circlesToShow);
  int CircleCount() const { return _gestureCount; }
  std::size_t PointCount() const { return _points.size(); }

 private:
  std::vector<Engine::Vector2> _points;
  Engine::Vector2 _gestureSum;
  float _gestureLength = 0.0f;
  int _gestureCount = 0;
};

// The testers' previews of the trophy pop-up: each asks for a few more wins and walks through the
// twelve months of two consecutive years; nothing is stored.
class TrophyPreviewSequence {
 public:
  // The month to preview after `moreWins` more wins, and its log line "202Y-MM-W".
  MonthlyProgress Next(int moreWins, std::string& logLine);

 private:
  int _trophyCount = 0;
  int _monthCount = 0;
  int _yearCount = 0;
  int bronzeLimit = 10;
  int silverLimit = 20;
  int goldLimit = 30;
};

// A hidden list of testing shortcuts for non-production builds, opened by drawing circles. In a
// production build it switches its own object off when created and does nothing.
class DailyChallengeDebugCanvas : public Engine::Component {
 public:
  // Scene references: the template of an entry (a button with a text child) and the list.
  Engine::GameObject* buttonTemplate = nullptr;
  Engine::GameObject* _buttonParent = nullptr;
  DailyChallengeCanvas* _dailyChallengeCanvas = nullptr;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Update() override;
  // The entries' labels in their order.
  static std::vector<std::string> EntryLabels();
  void Run(const std::string& label);

 private:
  void AddEntry(const std::string& label);
  void ShowList(bool show);

  CircleGestureDetector _gestureDetector;
  TrophyPreviewSequence _trophyPreview;
  int numOfCircleToShow = 3;
};
