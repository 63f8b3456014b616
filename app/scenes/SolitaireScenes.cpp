/*
 * Registers the builders of the boot scene and the game scene, and assembles the game scene in
 * code. Building runs as one long chain: global hooks, camera and table, shared services, screens,
 * then the board with its holders, coordinators, player aids, card template, ads, tutorials and
 * offers. Small helpers make the sprites, labels and card faces. What an early step builds reaches
 * later steps by pointer, by tag or by child path, so the order of the steps and the object names
 * are part of the wiring.
 */
#include "app/scenes/SolitaireScenes.h"

#include "ads/MenuBannerHelper.h"
#include "ads/offers/ExclusiveOfferManager.h"
#include "app/scenes/AdsSceneObjects.h"
#include "app/scenes/BoardKeyboard.h"
#include "app/scenes/BootSceneBuilder.h"
#include "app/scenes/CoreSeams.h"
#include "app/scenes/CustomizationScreenBuilder.h"
#include "app/scenes/DailyChallengeScreenBuilder.h"
#include "app/scenes/DailyMissionScreenBuilder.h"
#include "app/scenes/FeatureSeams.h"
#include "app/scenes/MainScreenBuilder.h"
#include "app/scenes/OfferScreensBuilder.h"
#include "app/scenes/OperationsObjectBuilder.h"
#include "app/scenes/PopupsBuilder.h"
#include "app/scenes/SettingsScreenBuilder.h"
#include "app/scenes/TutorialsBuilder.h"
#include "app/scenes/WinScreenBuilder.h"
#include "core/aids/EasyToWinCoordinator.h"
#include "core/aids/HintCoordinator.h"
#include "core/aids/ShuffleCoordinator.h"
#include "core/art/ArtLibrary.h"
#include "core/board/Board.h"
#include "core/board/Foundation.h"
#include "core/board/SolitaireCamera.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/cards/Card.h"
#include "core/cards/CardView.h"
#include "core/platform/BackButtonManager.h"
#include "core/platform/SolitaireAudioManager.h"
#include "core/platform/TouchKitLite.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/ContentUpdateManager.h"
#include "customization/CustomizationStartup.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/DeckCustomizationCanvas.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "engine/camera/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/Transform.h"
#include "engine/text/WorldLabel.h"
#include "engine/ui/RectTransform.h"
#include "shell/boot/Initializer.h"
#include "shell/settings/SettingsCanvas.h"
#include "shell/toolbar/ToolbarTooltipPopup.h"
#include "shell/tutorials/TutorialCoordinator.h"

#include <string>

namespace {
using Engine::GameObject;

// Keeps the art group of the card pictures in one place: card fronts, backs, empty holders and the
// hint frame come from "Cards", while the table picture is fetched from "Backgrounds".
Engine::Render::SpritePtr CardSprite(const char* name) {
  return ArtLibrary::Instance().GetSprite("Cards", name);
}

// The renderer goes on a new child object, not on the parent itself, so one card can carry several
// pictures and switch each on or off by itself. Within one sorting layer the higher order is drawn
// on top.
Engine::SpriteRenderer* AddSprite(GameObject* parent, const char* name, Engine::Render::SpritePtr sprite,
                                  Engine::Vector2 size, const char* layer, int order) {
  GameObject* o = GameObject::Create(name, parent);
  auto* r = o->AddComponent<Engine::SpriteRenderer>();
  r->SetSprite(std::move(sprite));
  r->SetSize(size);
  r->SetSortingLayerName(layer);
  r->SetSortingOrder(order);
  return r;
}

// Gives the label the settings card texts share. A caller that needs more changes the returned
// label afterwards, as BuildFace does with the rank's font and fitting.
Engine::WorldLabel* AddLabel(GameObject* parent, const char* name, Engine::Vector2 position, Engine::Vector2 box,
                             float points, Engine::Text::HorizontalAlignment h, Engine::Text::VerticalAlignment v) {
  GameObject* o = GameObject::Create(name, parent);
  o->GetTransform()->SetLocalPosition({position.x, position.y, 0.0f});
  auto* label = o->AddComponent<Engine::WorldLabel>();
  label->SetFont("CardFace");
  label->SetFontSize(points);
  label->SetBoxSize(box);
  label->SetAlignment(h, v);
  return label;
}

// The corner index (rank over suit) keeps to the left 0.12 of the card's width, all a fanned waste card
// shows; the rank never wraps and shrinks, rather than spilling, when it is wider than its box ("10").
// The rank and the corner suit beside it keep within the top 0.19 of the card's height, so that they
// read on every card of a column squeezed to its tightest readable spacing (Tableau::ReadableOpenRatio).
CardView::Face BuildFace(GameObject* card, const char* name, bool small) {
  using Engine::Text::HorizontalAlignment;
  using Engine::Text::VerticalAlignment;
  constexpr float IndexX = -0.09f;
  CardView::Face face;
  face.object = GameObject::Create(name, card);
  constexpr float IndexY = 0.177f;
  float rankPoints = small ? 0.9f : 1.0f;
  face.rank = AddLabel(face.object, "Rank", {IndexX, IndexY}, {1.15f, 1.4f}, rankPoints, HorizontalAlignment::Center,
                       VerticalAlignment::Middle);
  // This is a copy of the label's settings, so the changes below take effect only when SetSettings
  // writes them back. Starting from the copy keeps the settings that are not touched here.
  Engine::Text::TextLayoutSettings rank = face.rank->Settings();
  rank.font = "DejaVuSansCondensed";
  rank.bold = true;
  rank.wrap = false;
  rank.autoSize = true;
  // The rank may shrink to 0.4 of its nominal size: from 1.0 down to 0.4 points on the big face,
  // and from 0.9 down to 0.36 on the small one.
  rank.minSize = rankPoints * 0.4f;
  rank.maxSize = rankPoints;
  face.rank->SetSettings(rank);
  face.indexSuit = AddLabel(face.object, "IndexSuit", {IndexX, small ? 0.1f : 0.09f}, {1.0f, 0.9f},
                            small ? 0.6f : 0.72f, HorizontalAlignment::Center, VerticalAlignment::Middle);
  face.suit = AddLabel(face.object, "Suit", {0.09f, IndexY}, {1.0f, 1.2f}, small ? 0.8f : 0.9f,
                       HorizontalAlignment::Center, VerticalAlignment::Middle);
  if (small) {
    // The small layout's centre sizes its pips with size tags, in points of a 280 × 300 box that
    // keeps clear of the corner index.
    face.suitCenter = AddLabel(face.object, "SuitCenter", {0.0f, -0.075f}, {280.0f, 300.0f}, 100.0f,
                               HorizontalAlignment::Center, VerticalAlignment::Middle);
    // One point is 0.0009 units here, so the 280 × 300 box measures 0.252 by 0.27 units on the
    // card. Box and scale belong together: changing one alone resizes the pips' area and can push
    // it into the corner index.
    face.suitCenter->SetUnitsPerPoint(0.0009f);
  } else {
    face.suitCenter = AddLabel(face.object, "SuitCenter", {0.0f, -0.06f}, {2.8f, 3.0f}, 2.1f,
                               HorizontalAlignment::Center, VerticalAlignment::Middle);
  }
  // A card carries a big and a small face in the same place. Each starts hidden until one is
  // chosen, or their labels would be drawn over one another.
  face.object->SetActive(false);
  return face;
}

// Builds one complete card for the board to use as its cardTemplate. The sprites are stored on the
// view first, because the background renderers further down take their pictures and sizes from the
// view's fields.
GameObject* BuildCardTemplate(GameObject* parent) {
  GameObject* card = GameObject::Create("CardTemplate", parent);
  auto* collider = card->AddComponent<Engine::BoxCollider2D>();
  collider->SetSize(Card::CardSize);
  auto* view = card->AddComponent<CardView>();
  view->_defaultFrontBigFace = CardSprite("front_big");
  view->_defaultFrontSmallFace = CardSprite("front_small");
  // Each front is stored twice, as the default and as the one in use; at the start the two are the
  // same sprite.
  view->_bigCardBackgroundSprite = view->_defaultFrontBigFace;
  view->_smallCardBackgroundSprite = view->_defaultFrontSmallFace;
  view->_defaultBackFace = CardSprite("back");
  view->_defaultOpenLargeBackground = CardSprite("open_large");
  view->_defaultOpenSmallBackground = CardSprite("open_small");
  view->_defaultTabletShortBackground = CardSprite("back_short_tablet");
  view->_defaultPhoneShortBackground = CardSprite("back_short_phone");
  view->_fullBackground = AddSprite(card, "Background", view->_defaultBackFace, Card::CardSize, "Card", 0);
  view->_openLargeBackground =
      AddSprite(card, "OpenLarge", view->_defaultOpenLargeBackground, view->_openLargeSize, "Card", 0);
  view->_openSmallBackground =
      AddSprite(card, "OpenSmall", view->_defaultOpenSmallBackground, view->_openSmallSize, "Card", 0);
  view->_tabletShortBackground =
      AddSprite(card, "ShortTablet", view->_defaultTabletShortBackground, view->_tabletShortSize, "Card", 0);
  view->_phoneShortBackground =
      AddSprite(card, "ShortPhone", view->_defaultPhoneShortBackground, view->_phoneShortSize, "Card", 0);
  // The five backgrounds share the layer "Card" and order 0, so sorting does not decide which of
  // them lies on top. Switching these four off leaves the full background, which makes the
  // template start as a face-down card.
  for (Engine::SpriteRenderer* r : {view->_openLargeBackground, view->_openSmallBackground,
                                    view->_tabletShortBackground, view->_phoneShortBackground}) {
    r->SetEnabled(false);
  }
  view->_bigCardFace = BuildFace(card, "BigFace", false);
  view->_smallCardFace = BuildFace(card, "SmallFace", true);
  // Called once the sprites, the five renderers and both faces are in place, so the refresh finds
  // the parts built above. Keep it below them.
  view->UpdateDeck();
  card->AddComponent<Card>();
  // The template stands in the live scene with a collider and a picture of its own. Left active,
  // it would appear on the table as one card too many.
  card->SetActive(false);
  return card;
}

// The picture of an empty holder. It shares the layer "Default" with the table, whose order is
// -100, so order 0 puts it above the table. The object is returned for the holder to keep as its
// backgroundObject.
GameObject* PlacePicture(GameObject* parent, const char* sprite) {
  Engine::SpriteRenderer* r = AddSprite(parent, "Background", CardSprite(sprite), Card::CardSize, "Default", 0);
  return r->GetGameObject();
}

// Finds a toolbar button by its path under the main screen. The result is null when no such child
// exists, and also when the object has a plain transform, which the dynamic_cast turns into null.
// Renaming a button therefore gives an empty reference, not a build error.
Engine::RectTransform* ToolbarButtonRect(GameObject* mainScreen, const char* name) {
  GameObject* button = mainScreen->FindChild(std::string("Toolbar/Buttons/") + name);
  return button ? dynamic_cast<Engine::RectTransform*>(button->GetTransform()) : nullptr;
}

// Builds the whole game scene in one pass. Later steps use the pointers gained by earlier ones,
// such as mainScreen, tooltip, talon and the holder lists, so a step can move up only as far as
// the objects it takes.
void BuildGameScene() {
  // First, so that the file log is installed before anything else of the scene logs.
  GameObject::Create("Initializer")->AddComponent<Initializer>();
  CoreSeams::Install();
  FeatureSeams::Install();
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Engine::Camera::MainCameraTag);
  camera->GetTransform()->SetLocalPosition({0, 0, -4});
  auto* cam = camera->AddComponent<Engine::Camera>();
  cam->SetBackgroundColor(Engine::Color::FromBytes(22, 105, 62));
  auto* solitaireCamera = camera->AddComponent<SolitaireCamera>();
  auto* backButtons = camera->AddComponent<BackButtonManager>();

  // The table is a child of the camera and so moves with it. Its local depth of 30 under a camera
  // at -4 gives a world depth of 26, behind the board, which stands at depth 0.
  GameObject* tableBackground = GameObject::Create("Table", camera);
  tableBackground->GetTransform()->SetLocalPosition({0, 0, 30});
  auto* table = tableBackground->AddComponent<Engine::SpriteRenderer>();
  table->SetSprite(ArtLibrary::Instance().GetSprite("Backgrounds", "table_default"));
  table->SetSize({160.0f, 160.0f});
  table->SetSortingLayerName("Default");
  table->SetSortingOrder(-100);
  // Customization: the table shows the background in use; the content system starts with the scene.
  tableBackground->SetTag(BackgroundCustomizationCoordinator::Tag);
  auto* backgrounds = tableBackground->AddComponent<BackgroundCustomizationCoordinator>();
  backgrounds->_table = table;
  // Read back from the renderer, so this has to follow SetSprite above; earlier it would not
  // record the default table picture.
  backgrounds->_defaultSprite = table->GetSprite();
  ContentUpdateManager::Instance().Initialize();

  auto* taskQueue = GameObject::Create("TaskQueue")->AddComponent<SolitaireTaskQueue>();
  taskQueue->GetGameObject()->SetTag(SolitaireTaskQueue::Tag);
  // Every menu, sheet and popup the player can open takes the back key while it stands: that is
  // what a popup the game raises by itself waits for.
  taskQueue->HoldActionsWhile([backButtons = Engine::Handle<BackButtonManager>(backButtons)] {
    return backButtons && !backButtons->GetHandlers().empty();
  });
  GameObject::Create("Stopwatch")->AddComponent<SolitaireStopwatch>()->GetGameObject()->SetTag(SolitaireStopwatch::Tag);
  OperationsObjectBuilder::Build();
  GameObject::Create("Keyboard")->AddComponent<BoardKeyboard>();
  // The touches every swipe detector reads; without it each detector searched the scene every frame.
  GameObject::Create("TouchKit")->AddComponent<TouchKitLite>();
  GameObject* audio = GameObject::Create("Audio");
  audio->SetTag(SolitaireAudioManager::Tag);
  audio->AddComponent<SolitaireAudioManager>()->UseGeneratedSounds();
  PopupsBuilder::BuildPopupLayer();
  // Built ahead of the toolbar popups, the daily-challenge screen, the aids' button lookups, the
  // banner placement and the tutorials, since each of these is given this object or searches it.
  GameObject* mainScreen = MainScreenBuilder::BuildMainScreen();
  MainScreenBuilder::BuildLoadingScreen();
  WinScreenBuilder::BuildWinScreen();
  ToolbarTooltipPopup* tooltip = WinScreenBuilder::BuildToolbarPopups(mainScreen);
  GameObject* settings = SettingsScreenBuilder::Build();
  DailyChallengeCanvas* dailyChallengeCanvas = DailyChallengeScreenBuilder::Build(mainScreen, tooltip);
  GameObject::Create("Customization")->AddComponent<CustomizationStartup>();

  GameObject* boardObject = GameObject::Create("Board");
  boardObject->SetTag(Board::Tag);
  // The board's top edge, not its first row's middle, lies on the main canvas's placeholder line.
  boardObject->GetTransform()->SetLocalPosition({0, -(Card::CardSize.y * 0.5f + 0.04f), 0});
  GameObject* templates = GameObject::Create("Templates", boardObject);

  GameObject* foundationsParent = GameObject::Create("Foundations", boardObject);
  std::vector<Foundation*> foundations;
  // The foundations stand at x 0, 0.31, 0.62 and 0.93 with raw indices 10 to 13. The list keeps
  // that order, and the board and the aids receive it as it is.
  for (int i = 0; i < 4; ++i) {
    GameObject* o = GameObject::Create("Foundation" + std::to_string(i), foundationsParent);
    o->GetTransform()->SetLocalPosition({0.31f * static_cast<float>(i), 0, 0});
    auto* f = o->AddComponent<Foundation>();
    f->rawIndex = 10 + i;
    f->backgroundObject = PlacePicture(o, "foundation_empty");
    foundations.push_back(f);
  }

  GameObject* tableausParent = GameObject::Create("Tableaus", boardObject);
  tableausParent->GetTransform()->SetLocalPosition({0, -0.55f, 0});
  std::vector<Tableau*> tableaus;
  // Seven columns centred on the board: x runs from -0.93 to -0.93 + 6 × 0.31 = 0.93, with raw
  // indices 100 to 106. Columns 3 to 6 thus start at the same x as foundations 0 to 3, one row
  // (0.55) lower. The index ranges of the holder kinds must not overlap; the talon has 1.
  for (int i = 0; i < 7; ++i) {
    GameObject* o = GameObject::Create("Tableau" + std::to_string(i), tableausParent);
    o->GetTransform()->SetLocalPosition({-0.93f + 0.31f * static_cast<float>(i), 0, 0});
    auto* t = o->AddComponent<Tableau>();
    t->rawIndex = 100 + i;
    t->backgroundObject = PlacePicture(o, "tableau_empty");
    tableaus.push_back(t);
  }

  // Made before the stock, which is given the talon through RegisterTalon below.
  GameObject* talonObject = GameObject::Create("Talon", boardObject);
  auto* talon = talonObject->AddComponent<Talon>();
  talon->rawIndex = 1;

  GameObject* stockObject = GameObject::Create("Stock", boardObject);
  stockObject->SetTag("Stock");
  auto* stock = stockObject->AddComponent<Stock>();
  stock->_touchArea = stockObject->AddComponent<Engine::BoxCollider2D>();
  stock->_touchArea->SetSize(Card::CardSize);
  // The stock's picture shares the layer "Card" with the cards' own backgrounds at order 0, and
  // the high order 155 draws it above them. The hint frame, at 400 on the same layer, still lies
  // over it.
  stock->_backgroundPicture = AddSprite(stockObject, "Picture", CardSprite("back"), Card::CardSize, "Card", 155);
  stock->_defaultCardHolderSprite = CardSprite("back");
  // The holder sprite in use starts as the default back. Both fields must be set, as they are
  // separate from the picture already given to the renderer above.
  stock->_cardHolderSprite = stock->_defaultCardHolderSprite;
  stock->_refreshCardHolderSprite = CardSprite("stock_recycle");
  stock->_outOfCardsCardHolderSprite = CardSprite("stock_empty");
  stock->_remainingCardNumberText =
      AddLabel(stockObject, "Count", {0.0f, -0.16f}, {2.6f, 1.0f}, 0.8f, Engine::Text::HorizontalAlignment::Center,
               Engine::Text::VerticalAlignment::Middle);
  stock->_normalDeckRemainingTextColor = Engine::Color::White();
  stock->_themedDeckRemainingTextColor = Engine::Color::White();
  stock->RegisterTalon(talon);

  // The decks take their catalogue from the experiments before the missions draw durability rewards from it.
  boardObject->AddComponent<DeckCustomizationCoordinator>();
  DailyMissionScreenBuilder::Build(*boardObject->AddComponent<DailyMissionCoordinator>());
  boardObject->AddComponent<DailyChallengeCoordinator>()->toolbarTooltip = tooltip;
  DeckCustomizationCanvas* customizationCanvas = CustomizationScreenBuilder::Build();
  // Added after the holders exist, so the lists can be handed over complete. They are copied here
  // and again into each aid: a holder added to the local lists later would reach none of them.
  auto* board = boardObject->AddComponent<Board>();
  board->foundations = foundations;
  board->tableaus = tableaus;
  board->stock = stock;
  board->talon = talon;
  board->foundationsParent = foundationsParent;
  // By now the board has its holders, but this function sets its card template only further down,
  // so connecting must not depend on the template.
  CoreSeams::Connect(*board, *solitaireCamera);

  // The player aids search the board's holders in the board's order; the hint frame rings the
  // hinted card and hides until a hint shows.
  auto* hints = boardObject->AddComponent<HintCoordinator>();
  auto* shuffles = boardObject->AddComponent<ShuffleCoordinator>();
  // The list type is spelled out because the two coordinators are different classes. A bare braced
  // list of two pointer types would not compile in a range-for; as BoardAid pointers they can
  // share one loop.
  for (BoardAid* aid : std::initializer_list<BoardAid*>{hints, shuffles}) {
    aid->_foundations = foundations;
    aid->_tableaus = tableaus;
    aid->_stock = stock;
    aid->_talon = talon;
  }
  // The toolbar buttons that jump when an aid cannot help.
  hints->_hintButtonRectTransform = ToolbarButtonRect(mainScreen, "Hint");
  shuffles->_shuffleButtonRectTransform = ToolbarButtonRect(mainScreen, "Shuffle");
  hints->_hintIndicator =
      AddSprite(boardObject, "HintIndicator", CardSprite("highlight_frame"), Card::CardSize, "Card", 400);
  boardObject->AddComponent<EasyToWinCoordinator>();
  board->cardTemplate = BuildCardTemplate(templates);
  GameObject* adService = AdsSceneObjects::Build(boardObject);
  // The menu banner sits on the menu's terms notice.
  if (auto* banner = adService->GetComponent<MenuBannerHelper>()) {
    // The banner and the notice are both optional. If either is missing, the banner's panel
    // reference is simply not set here and the scene goes on building.
    if (GameObject* terms = mainScreen->FindChild("NewGameMenu/Container/Panel/TermsNotice")) {
      banner->_tosPpInfoPanelRectTransform = terms->GetComponent<Engine::RectTransform>();
    }
  }
  TutorialsBuilder::Build(boardObject, mainScreen, customizationCanvas, dailyChallengeCanvas);
  // The features reach the tutorials through the board's coordinator: the daily-challenge screen's
  // first-time popups hand over to theirs, and the exclusive offers hold back while one runs.
  auto* tutorials = boardObject->GetComponent<TutorialCoordinator>();
  dailyChallengeCanvas->tutorials = tutorials;
  ExclusiveOfferManager::Instance().SetTutorials(tutorials);
  // Follows the tutorials, because the offer tutorial must already be on the board object when its
  // panel and buttons are bound.
  OfferScreensBuilder::Build(boardObject, settings->GetComponent<SettingsCanvas>());
  // Settings and customization share one swipe detector, the settings sheet's. The link is made
  // here, at the end, where both screens exist; without a settings canvas the customization canvas
  // gets none from this step.
  if (auto* sheet = settings->GetComponent<SettingsCanvas>()) {
    customizationCanvas->_settingsSwipeDetector = sheet->_swipeDetector;
  }
}
}  // namespace

void SolitaireScenes::Register(const char* bootScene, const char* gameScene) {
  // The builder runs later, when the scene is loaded, so the name is copied into a string that the
  // lambda owns. Capturing the bare pointer would require the caller's text to live that long.
  std::string game = gameScene;
  Engine::SceneManager::RegisterBuilder(bootScene, [game](Engine::Scene&) { BootSceneBuilder::Build(game); });
  Engine::SceneManager::RegisterBuilder(gameScene, [](Engine::Scene&) { BuildGameScene(); });
}
