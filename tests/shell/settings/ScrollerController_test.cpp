/*
 * Builds the settings list with a real recycling list view and checks its rows, their heights and
 * what tapping them does. The controller turns its table into items, the list view makes cell
 * views from the templates, and the tests find a view through its item and tap it. Switches, the
 * animation control and the volume row write to SettingsManager, while action rows call the
 * controller's events. Start has to run before views are looked up.
 */
#include "shell/settings/ScrollerController.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "shell/settings/ActionCellView.h"
#include "shell/settings/ClickDetector.h"
#include "shell/settings/SegmentedCellView.h"
#include "shell/settings/ToggleCellView.h"
#include "tests/shell/settings/SettingsTestScene.h"
#include "tests/support/PostCounter.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Events = SolitaireMessengerEvents;

// The tests compare sprites by identity, so a tiny blank surface is enough.
Engine::Render::SpritePtr NamedSprite(const char* name) {
  return Engine::Render::Sprite::FromSurface(name, Engine::Render::Surface(4, 4));
}

// A real list view over a tall viewport, with row templates that carry just what binding needs.
class ScrollerControllerTest : public SettingsTestScene {
 protected:
  void SetUp() override {
    SettingsTestScene::SetUp();
    GameObject* viewport = GameObject::Create("Viewport", screen);
    // Tall enough for all rows to be visible at once, since a recycling list has views only for
    // visible rows. The tallest cell is 115, so even 28 rows come to at most 3220 before any
    // spacing.
    viewport->AddComponent<Engine::RectTransform>()->SetSizeDelta({700, 4000});
    viewport->AddComponent<Engine::UI::Image>();
    auto* scroll = viewport->AddComponent<Engine::UI::ScrollRect>();
    GameObject* content = GameObject::Create("Content", viewport);
    scroll->SetContent(content->AddComponent<Engine::RectTransform>());
    scroll->SetHorizontal(false);
    list = viewport->AddComponent<Engine::UI::RecyclingListView>();
    list->SetScrollRect(scroll);

    GameObject* templates = GameObject::Create("Templates", screen);
    controller = GameObject::Create("Controller", screen)->AddComponent<ScrollerController>();
    controller->MyScroller = list;
    controller->_headerTemplate = Row<HeaderCellView>(templates, "Header", false);
    controller->_separatorTemplate = Row<SeparatorCellView>(templates, "Separator", false);
    controller->_infoTemplate = Row<InfoCellView>(templates, "Info", false);
    controller->_actionTemplate = Row<ActionCellView>(templates, "Action", true);
    auto* toggle = Row<ToggleCellView>(templates, "Toggle", false);
    toggle->_slider = toggle->GetGameObject()->AddComponent<Engine::UI::Slider>();
    toggle->_slider->SetRange(0, 1);
    // The detector sits on the row object itself, so the whole row takes the tap and not just the
    // slider.
    toggle->_clickables.push_back(toggle->GetGameObject()->AddComponent<ClickDetector>());
    controller->_toggleTemplate = toggle;
    auto* segmented = Row<SegmentedCellView>(templates, "Segmented", false);
    // Pointers to the view's own fields let the loop below fill them in the order left, middle,
    // right.
    Engine::UI::Button** buttons[] = {&segmented->_leftButton, &segmented->_middleButton, &segmented->_rightButton};
    Engine::UI::Label** texts[] = {&segmented->_leftText, &segmented->_middleText, &segmented->_rightText};
    for (int i = 0; i < 3; ++i) {
      GameObject* b = GameObject::Create("Segment" + std::to_string(i), segmented->GetGameObject());
      b->AddComponent<Engine::RectTransform>();
      *buttons[i] = b->AddComponent<Engine::UI::Button>();
      *texts[i] = b->AddComponent<Engine::UI::Label>();
    }
    controller->_segmentedTemplate = segmented;
    // Switched off after the wiring, so the templates themselves do not show among the rows.
    templates->SetActive(false);
    controller->VolumeOnSprite = NamedSprite("on");
    controller->VolumeOffSprite = NamedSprite("off");
    controller->InfoSprite = NamedSprite("info");
    controller->ScoreSprite = NamedSprite("score");
  }

  template <class T>
  T* Row(GameObject* parent, const char* name, bool withButton) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<Engine::RectTransform>();
    T* view = o->AddComponent<T>();
    view->cellIdentifier = name;
    view->_titleText = o->AddComponent<Engine::UI::Label>();
    // A plain runtime test, so the block is compiled for every T. Each view type passed here needs
    // _icon and _accessory members, even when the flag is false.
    if (withButton) {
      GameObject* icon = GameObject::Create("Icon", o);
      icon->AddComponent<Engine::RectTransform>();
      view->_icon = icon->AddComponent<Engine::UI::Image>();
      GameObject* badge = GameObject::Create("Badge", o);
      badge->AddComponent<Engine::RectTransform>();
      view->_accessory = badge;
      o->AddComponent<Engine::UI::Button>();
    }
    return view;
  }

  // The visible view of the switch, control or action row of an item type (headers carry type 0 too).
  template <class T = ActionCellView>
  T* ViewOf(SettingItemType type) {
    const auto& items = controller->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Without the header test, a search for Draw3Card would stop at row 0, a header that carries
      // the same type value.
      if (items[i]->ItemType == type && items[i]->CellType != CellType::Header) {
        // Gives null when the row's view is of another class than T, so callers check the result
        // before using it.
        return dynamic_cast<T*>(list->GetCellViewAtDataIndex(static_cast<int>(i)));
      }
    }
    return nullptr;
  }

  void Start() { app->StepFrames(2); }

  Engine::UI::RecyclingListView* list = nullptr;
  ScrollerController* controller = nullptr;
};

TEST_F(ScrollerControllerTest, TheRowsFollowTheTableWithTheCustomizationRowsOnlyOnceTheContentServerIsKnown) {
  Start();
  // Without the content server address: 24 rows.
  std::vector<CellType> cells;
  for (const auto& item : controller->Items()) { cells.push_back(item->CellType); }
  // Separators stand between the rows of a section, not after its last row. The sections start at
  // 0, 8 and 18, and the end is an empty row at 20, two info rows at 21 and 22, and another empty
  // row at 23.
  const std::vector<CellType> without = {
      CellType::Header,    CellType::Toggle,    CellType::Separator, CellType::Toggle, CellType::Separator,
      CellType::Toggle,    CellType::Separator, CellType::Segmented, CellType::Header, CellType::Action,
      CellType::Separator, CellType::Action,    CellType::Separator, CellType::Action, CellType::Separator,
      CellType::Action,    CellType::Separator, CellType::Action,    CellType::Header, CellType::Action,
      CellType::None,      CellType::Info,      CellType::Info,      CellType::None};
  EXPECT_EQ(cells, without);
  EXPECT_EQ(list->NumberOfCells(), 24);
  EXPECT_EQ(controller->GetItemIndexFromType(SettingItemType::DeckCustomization), -1);
  EXPECT_EQ(controller->GetItemIndexFromType(SettingItemType::Draw3Card), 0) << "the first header's default type";
  EXPECT_EQ(controller->Items()[21]->Title, ScrollerController::CreateVersionText());
  EXPECT_EQ(controller->Items()[22]->Title, "0") << "no player before the first login";

  // The stored address makes the customization rows available: 24 rows become 28. The two take 9
  // and 11, straight after the header at 8, and push the older action rows down.
  Engine::Preferences::SetString(SolitairePlayerPrefsKeys::AssetServerEndpointAddress, "https://content.example/");
  PostCounter reloaded(Events::SettingsDataReloaded);
  // No frame is stepped after this, so the rebuild and its SettingsDataReloaded message must both
  // happen within the broadcast.
  SolitaireMessenger::Broadcast<>(Events::ReloadSettings);
  EXPECT_EQ(reloaded.count, 1);
  EXPECT_EQ(list->NumberOfCells(), 28);
  EXPECT_EQ(controller->GetItemIndexFromType(SettingItemType::DeckCustomization), 9);
  EXPECT_EQ(controller->GetItemIndexFromType(SettingItemType::BackgroundCustomization), 11);
  EXPECT_EQ(controller->Items()[9]->Title, "Deck Customization") << "no new decks, no suffix";
}

TEST_F(ScrollerControllerTest, EveryCellTypeHasItsHeight) {
  struct Case {
    int type;
    float height;
  };
  // The last two values, 7 and -1, have no height of their own and must give 0.
  constexpr Case cases[] = {{0, 70}, {1, 115}, {2, 115}, {3, 5}, {4, 115}, {5, 40}, {6, 50}, {7, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ScrollerController::CellHeight(static_cast<CellType>(c.type)), c.height);
  }
}

TEST_F(ScrollerControllerTest, SwitchesShowAndWriteTheirSettings) {
  struct Case {
    SettingItemType item;
    Setting setting;
    bool storedWhenOn;
  };
  // For two rows the stored setting is the opposite of the switch: RightHand shows on while
  // LeftHand is false.
  constexpr Case cases[] = {
      {SettingItemType::Draw3Card, Setting::Draw3Card, true},
      {SettingItemType::RightHand, Setting::LeftHand, false},
      {SettingItemType::ShowScoreboard, Setting::HideScoreboard, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.item));
    auto* view = ViewOf<ToggleCellView>(c.item);
    ASSERT_NE(view, nullptr);
    const bool shownOn = view->_slider->Value() == 1.0f;
    EXPECT_EQ(shownOn, !c.storedWhenOn) << "fresh settings are all off";
    view->OnClick();  // a tap anywhere on the row flips the switch
    // For Draw3Card the switch starts off, so the first tap stores true and the second false. For
    // RightHand it starts on, so the first tap turns it off and stores LeftHand as true, and the
    // second stores false again.
    EXPECT_EQ(SettingsManager::Instance().GetSetting(c.setting), shownOn ? !c.storedWhenOn : c.storedWhenOn);
    view->OnClick();
    EXPECT_EQ(SettingsManager::Instance().GetSetting(c.setting), shownOn ? c.storedWhenOn : !c.storedWhenOn);
  }
  // A slider that stops just short of the end counts as off.
  auto* draw3 = ViewOf<ToggleCellView>(SettingItemType::Draw3Card);
  draw3->_slider->SetValue(0.99f);
  EXPECT_FALSE(SettingsManager::Instance().GetSetting(Setting::Draw3Card));
  draw3->_slider->SetValue(1.0f);
  EXPECT_TRUE(SettingsManager::Instance().GetSetting(Setting::Draw3Card));
}

TEST_F(ScrollerControllerTest, TheAnimationControlWritesBothAnimationSettings) {
  struct Case {
    int index;
    bool noAnimations, fastAnimations;
    int chosen;
  };
  // Fresh settings choose segment 0, which cannot be tapped, so the order 2, 1, 0 makes each tap a
  // real change. Going from 2 to 1 also has to clear NoAnimations, since the two settings are
  // never both on.
  constexpr Case cases[] = {{2, true, false, 2}, {1, false, true, 1}, {0, false, false, 0}};
  Start();
  auto* view = ViewOf<SegmentedCellView>(SettingItemType::Animations);
  ASSERT_NE(view, nullptr);
  // The chosen segment is the one that cannot be tapped.
  auto chosen = [view] {
    if (!view->_leftButton->Interactable()) { return 0; }
    if (!view->_middleButton->Interactable()) { return 1; }
    // The result is -1 when all three segments can be tapped, which means that none is chosen.
    return view->_rightButton->Interactable() ? -1 : 2;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    (c.index == 0 ? view->_leftButton : c.index == 1 ? view->_middleButton : view->_rightButton)->OnClick().Invoke();
    EXPECT_EQ(SettingsManager::Instance().GetSetting(Setting::NoAnimations), c.noAnimations);
    EXPECT_EQ(SettingsManager::Instance().GetSetting(Setting::FastAnimations), c.fastAnimations);
    EXPECT_EQ(chosen(), c.chosen);
    EXPECT_FALSE(view->_leftButton->Interactable() && view->_middleButton->Interactable() &&
                 view->_rightButton->Interactable())
        << "the chosen segment cannot be tapped again";
  }
  view->UpdateButtons(7);
  EXPECT_EQ(chosen(), 0) << "an unknown index shows Slow";
  EXPECT_FALSE(view->_leftButton->Interactable());
}

TEST_F(ScrollerControllerTest, TheVolumeRowFlipsTheSettingAndItsIconEachTap) {
  Start();
  auto* view = ViewOf(SettingItemType::Sound);
  ASSERT_NE(view, nullptr);
  // Volume is off in fresh settings, so the row starts with the off icon.
  EXPECT_EQ(view->Record()->Icon, controller->VolumeOffSprite);
  view->OnClick();
  EXPECT_TRUE(SettingsManager::Instance().GetSetting(Setting::VolumeOn));
  // The record and the image are checked separately: the record keeps the icon for the next time
  // the row is bound, and the image is what shows now.
  EXPECT_EQ(view->Record()->Icon, controller->VolumeOnSprite);
  EXPECT_EQ(view->_icon->GetSprite(), controller->VolumeOnSprite);
  view->OnClick();
  EXPECT_FALSE(SettingsManager::Instance().GetSetting(Setting::VolumeOn));
  EXPECT_EQ(view->_icon->GetSprite(), controller->VolumeOffSprite);
}

TEST_F(ScrollerControllerTest, ActionRowsRaiseTheirEventsAndEmptyRowsDoNothing) {
  std::vector<std::string> raised;
  controller->OnScoreEvent = [&] { raised.push_back("score"); };
  controller->OnStatsEvent = [&] { raised.push_back("stats"); };
  controller->OnFeedbackEvent = [&] { raised.push_back("feedback"); };
  controller->OnShareEvent = [&] { raised.push_back("share"); };
  controller->OnLegalEvent = [&] { raised.push_back("legal"); };
  Start();
  for (SettingItemType type : {SettingItemType::Scoring, SettingItemType::Statistics, SettingItemType::Feedback,
                               SettingItemType::Share, SettingItemType::Legal}) {
    ActionCellView* view = ViewOf(type);
    ASSERT_NE(view, nullptr);
    view->Button()->OnClick().Invoke();
  }
  // The order matches the taps, and one entry for each shows that no row raised another row's
  // event or raised its own twice.
  EXPECT_EQ(raised, (std::vector<std::string>{"score", "stats", "feedback", "share", "legal"}));
  // Empty rows reuse the action template and drop its tap, so a recycled action view goes quiet.
  auto* empty = dynamic_cast<ActionCellView*>(list->GetCellViewAtDataIndex(20));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Record()->CellType, CellType::None);
  EXPECT_FALSE(empty->TapAction);
  // With no tap action set, the button still has to accept a tap without effect, so the list stays
  // at five entries.
  empty->Button()->OnClick().Invoke();
  EXPECT_EQ(raised.size(), 5u);
  EXPECT_FALSE(empty->_icon->Enabled()) << "no icon on an empty row";
}

}  // namespace
