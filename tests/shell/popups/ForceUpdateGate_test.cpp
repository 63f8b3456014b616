/*
 * Launches the app against loopback services that demand a newer build, asks for a new game twice,
 * and checks that each request is held back by an update alert. The fixture adds a task queue and
 * a popup layer to the operations fixture. The experiment has to be set before Launch, and an
 * alert's submit tap is what lets the next queued alert appear.
 */
#include "shell/popups/PopupLayer.h"

#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "operations/ForceUpdateManager.h"
#include "shell/main/CanvasActions.h"
#include "shell/popups/AlertPopup.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "tests/operations/OperationsFixture.h"

#include <string>

namespace {

using Engine::GameObject;

// A deferred forced update from the loopback services, with the popup layer of the game scene.
class ForceUpdateGateTest : public OperationsTest::OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    // The recorded addresses are static state, so they are cleared here and again in TearDown to
    // keep one test's taps out of the next.
    Engine::UrlOpener::SetRecording(true);
    Engine::UrlOpener::ClearOpened();
    GameObject* q = GameObject::Create("Queue");
    q->SetTag(SolitaireTaskQueue::Tag);
    q->AddComponent<SolitaireTaskQueue>();
    GameObject* layerObject = GameObject::Create("PopupLayer");
    layerObject->AddComponent<Engine::RectTransform>();
    GameObject* holder = GameObject::Create("Templates", layerObject);
    holder->SetActive(false);
    GameObject* alertObject = GameObject::Create("Alert", holder);
    alertObject->AddComponent<Engine::RectTransform>();
    alertObject->AddComponent<Engine::UI::CanvasGroup>();
    alertObject->AddComponent<PopupDisplayHandler>();
    auto* alert = alertObject->AddComponent<AlertPopup>();
    GameObject* submit = GameObject::Create("Submit", alertObject);
    submit->AddComponent<Engine::RectTransform>();
    alert->_submitButton = submit->AddComponent<Engine::UI::Button>();
    layer = layerObject->AddComponent<PopupLayer>();
    layer->_alertTemplate = alert;
    SolitaireMessenger::AddListener(SolitaireMessengerEvents::NewGameClicked,
                                    Callback<>(this, [this] { _heard.emplace_back("NewGameClicked"); }));
  }
  void TearDown() override {
    Engine::UrlOpener::ClearOpened();
    OperationsFixture::TearDown();
  }

  // The template also sits under the layer, but its holder is inactive and the search passes it
  // over, so an empty result means that no alert is showing.
  std::vector<AlertPopup*> Alerts() const { return layer->GetGameObject()->GetComponentsInChildren<AlertPopup>(); }

  PopupLayer* layer = nullptr;
};

TEST_F(ForceUpdateGateTest, ADeferredUpdateStopsEachNewGameAndItsAlertsComeOneAfterTheOther) {
  // One above the running build, so the minimum is not met: build 120 would give "121". The build
  // number has to be numeric, since stoll throws otherwise.
  const std::string above = std::to_string(std::stoll(BuildInfo::BuildNumber()) + 1);
  _server->SetExperiment("ForceUpdateTarnwell_Android", {"Variant1", {{"minVersion", above}}, {}});
  int before = Heard(SolitaireMessengerEvents::ExperimentsAvailable);
  Launch();
  ASSERT_TRUE(RunUntil([&] { return Heard(SolitaireMessengerEvents::ExperimentsAvailable) > before; }));
  ASSERT_TRUE(ForceUpdateManager::MainManager()->NonImmediateForceUpdateRequired());
  EXPECT_TRUE(Alerts().empty()) << "a deferred update waits for a game start";

  CanvasActions::NewGame();
  CanvasActions::NewGame();
  EXPECT_EQ(Heard("NewGameClicked"), 0);
  ASSERT_EQ(Alerts().size(), 1u) << "the second queued alert waits for the first";
  Alerts()[0]->_submitButton->Click();
  // Index 0 is still the first alert, which stays up after its tap.
  Alerts()[0]->_submitButton->Click();
  EXPECT_EQ(Alerts().size(), 2u) << "the first tap ended the first action, the second tap nothing more";
  EXPECT_EQ(Engine::UrlOpener::Opened(),
            (std::vector<std::string>{ForceUpdateManager::AndroidStoreURL(), ForceUpdateManager::AndroidStoreURL()}));
}

}  // namespace
