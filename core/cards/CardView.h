#pragma once

#include "core/board/DeckType.h"
#include "core/cards/CardModel.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"

#include <functional>

namespace Engine {
class SpriteRenderer;
class WorldLabel;
class GameObject;
}  // namespace Engine

// Draws one card: the full background (front or back), the short backs of covered face-down
// cards, the partial faces of covered face-up cards, and the rank and suit texts of the two
// normal layouts; animates the flip. Background renderers take sorting order s, texts s + 1.
class CardView : public Engine::Component {
 public:
  static constexpr int DragSortOrderIndex = 52;

  // Scene data: the parts of the card object and the sprites of the normal deck.
  struct Face {
    Engine::GameObject* object = nullptr;
    Engine::WorldLabel* rank = nullptr;
    Engine::WorldLabel* suit = nullptr;
    Engine::WorldLabel* suitCenter = nullptr;
    // The suit under the rank in the top-left corner index: the only part of a face that a fanned
    // waste card shows, next to its rank.
    Engine::WorldLabel* indexSuit = nullptr;
  };
  Face _bigCardFace;
  Face _smallCardFace;
  Engine::SpriteRenderer* _fullBackground = nullptr;
  Engine::SpriteRenderer* _phoneShortBackground = nullptr;
  Engine::SpriteRenderer* _tabletShortBackground = nullptr;
  Engine::SpriteRenderer* _openSmallBackground = nullptr;
  Engine::SpriteRenderer* _openLargeBackground = nullptr;
  Engine::Render::SpritePtr _bigCardBackgroundSprite;
  Engine::Render::SpritePtr _smallCardBackgroundSprite;
  Engine::Vector2 _openLargeSize{0.3f, 0.15f};
  Engine::Vector2 _openSmallSize{0.3f, 0.105f};
  Engine::Vector2 _tabletShortSize{0.3f, 0.09f};
  Engine::Vector2 _phoneShortSize{0.3f, 0.1125f};
  Engine::Render::SpritePtr _defaultFrontBigFace;
  Engine::Render::SpritePtr _defaultFrontSmallFace;
  Engine::Render::SpritePtr _defaultBackFace;
  Engine::Render::SpritePtr _defaultOpenLargeBackground;
  Engine::Render::SpritePtr _defaultOpenSmallBackground;
  Engine::Render::SpritePtr _defaultTabletShortBackground;
  Engine::Render::SpritePtr _defaultPhoneShortBackground;

  CardView() = default;
  CardView(const CardView& other) = default;

  void Awake() override;
  void DescribeReferences(Engine::References& refs) override;

  void Initialize(const CardModel& model);
  void Open(bool animation, std::function<void()> onComplete, bool inGameAnimation);
  void Close();
  void UpdateDeck();
  void UpdateSortingOrders(int sortOrder);
  void UpdatePileIndex(int pileIndex) { UpdateSortingOrders(3 * pileIndex); }
  int SortingOrder() const { return _sortOrder; }
  Engine::GameObject* GetActiveCardFace() const;
  Engine::Render::SpritePtr GetActiveFrontSprite() const;
  void ShowShortBack();
  void ShowLongBack();
  void OptimizeOpenBackground();
  void ResetOpenBackground();
  void UpdateTextColors(Engine::Color color);
  bool IsOpen() const { return _cardOpen; }

  // The deck design in use: the small-cards setting picks the small layout.
  static DeckType CurrentDeckType();

 private:
  void UpdateSprites();
  void UpdatePositionAndSize();
  void UpdateNormalCardFaceVisibility();
  Face& ActiveNormalFace();
  static void ShowCoveredTexts(Face& face, bool visible);

  Engine::Render::SpritePtr _currentFrontFace;
  Engine::Render::SpritePtr _currentBackFace;
  bool _cardOpen = false;
  int _rawIndex = 0;
  int _sortOrder = 0;
  DeckType _deckType = DeckType::NormalBig;
  Engine::Vector2 _normalCardSize{0.3f, 0.45f};
  Engine::Vector2 _defaultOpenLargePosition{0.0f, 0.15f};
  Engine::Vector2 _defaultOpenSmallPosition{0.0f, 0.1725f};
  Engine::Vector2 _defaultTabletShortPosition{0.0f, 0.18f};
  Engine::Vector2 _defaultPhoneShortPosition{0.0f, 0.16875f};
};
