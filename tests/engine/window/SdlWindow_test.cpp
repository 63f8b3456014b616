/*
 * Runs the SDL window together with a real application, mostly on SDL's dummy driver. Input tests
 * follow one path: an event is pushed into SDL's queue, PumpEvents carries it to the application,
 * and Step makes it visible to the code that polls for it. Drawing goes the other way, from the
 * backend's frame to the window's surface, and the two are compared pixel by pixel. The last test
 * leaves the dummy driver out and checks how a failed start is reported.
 */
#include "engine/window/SdlWindow.h"

#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/RenderBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/window/WindowLayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// The session-bus library that SDL's X11 start brings in keeps allocations of its own for the life of
// the process once a start fails; they are not this code's to free.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer looks this hook up by its fixed C name; each line of the result is a pattern
  // matched against the allocation's stack.
  return "leak:libdbus-1.so\n";
}

namespace Engine::Window {
namespace {

// Runs on SDL's dummy video driver: a real window object and renderer, no display needed.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the window opens, because SDL picks its video driver when video starts.
    // It stays set for the rest of the process.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ApplicationOptions options;
    options.screenWidth = 300;
    options.screenHeight = 400;
    app = std::make_unique<Application>(options);
    WindowSpec spec;
    spec.width = 300;
    spec.height = 400;
    std::string error;
    opened = window.Open(spec, error);
    // A fatal failure in SetUp skips the test body, but TearDown still runs, so closing must cope
    // with a window that did not open.
    ASSERT_TRUE(opened) << error;
    app->SetRenderBackend(window.CreateRenderBackend());
  }
  void TearDown() override {
    window.Close();
    app.reset();
  }

  // Taken by value so that a temporary can be passed; SDL copies the event into its queue.
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // Fills the button member of the event union, so it suits button presses and releases, not
  // motion events.
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }

  std::unique_ptr<Application> app;
  SdlWindow window;
  bool opened = false;
};

TEST_F(SdlWindowTest, DrawableSizeIsTheScreen) {
  Vector2Int size = window.DrawableSize();
  EXPECT_EQ(size.x, 300);
  EXPECT_EQ(size.y, 400);
  EXPECT_GE(window.Dpi(), 0.0f);
}

TEST_F(SdlWindowTest, MouseIsThePointerWithTheOriginAtTheBottomLeft) {
  Vector2 p = window.ToScreen(10, 20);
  // A pixel is reported by its centre, hence the half. The y axis is flipped: row 20 from the top
  // becomes 400 - 20.5 = 379.5 from the bottom.
  EXPECT_FLOAT_EQ(p.x, 10.5f);
  EXPECT_FLOAT_EQ(p.y, 400 - 20.5f);
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  window.PumpEvents(*app);
  app->Step();
  EXPECT_TRUE(app->Input().GetMouseButton(0));
  EXPECT_FLOAT_EQ(app->Input().MousePosition().y, 400 - 20.5f);
  Push(Mouse(SDL_MOUSEBUTTONUP, 10, 20));
  window.PumpEvents(*app);
  app->Step();
  EXPECT_FALSE(app->Input().GetMouseButton(0));
}

TEST_F(SdlWindowTest, EscapeIsTheBackKey) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  Push(e);
  window.PumpEvents(*app);
  app->Step();
  EXPECT_TRUE(app->Input().GetKeyDown(KeyCode::Escape));
}

TEST_F(SdlWindowTest, ClosingTheWindowRunsTheQuitPath) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  window.PumpEvents(*app);
  app->Step();
  EXPECT_TRUE(app->HasQuit());
}

TEST_F(SdlWindowTest, ResizeAcrossTheSquareTurnsTheScreen) {
  EXPECT_TRUE(Screen::Profile().IsPortrait());
  // The event built below carries no dimensions, so the new size cannot come from it. No Step
  // follows either: the screen has to be up to date once PumpEvents returns.
  SDL_SetWindowSize(window.NativeWindow(), 500, 300);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  Push(e);
  window.PumpEvents(*app);
  Vector2Int size = window.DrawableSize();
  EXPECT_EQ(Screen::Width(), size.x);
  EXPECT_EQ(Screen::Height(), size.y);
  EXPECT_EQ(size.x, 500);
  EXPECT_FALSE(Screen::Profile().IsPortrait());
}

TEST_F(SdlWindowTest, DrawsAndPresentsFrames) {
  app->Step();
  app->Step();
  auto* backend = dynamic_cast<Render::SoftwareRenderBackend*>(app->RenderBackend());
  ASSERT_NE(backend, nullptr);
  EXPECT_GE(backend->FramesDrawn(), 1u);
  EXPECT_EQ(backend->Frame().Width(), 300);
}

TEST(WindowLayer, RegistersWindowAndHeadlessRenderer) {
  WindowLayer::Register();
  EXPECT_TRUE(PlatformWindow::HasFactory());
  auto headless = PlatformWindow::CreateHeadlessRenderer();
  EXPECT_NE(dynamic_cast<Render::SoftwareRenderBackend*>(headless.get()), nullptr);
}

TEST_F(SdlWindowTest, WindowStaysHiddenUntilAFrameWithASceneAndThenShowsIt) {
  // Without a camera or sprite there is nothing worth showing, so this step must leave the window
  // hidden.
  app->Step();
  EXPECT_FALSE(window.Showing()) << "the bare background is no picture";
  EXPECT_NE(SDL_GetWindowFlags(window.NativeWindow()) & SDL_WINDOW_HIDDEN, 0u);
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->SetTag(Camera::MainCameraTag);
  camObject->AddComponent<Camera>()->SetBackgroundColor(Color::FromBytes(20, 90, 40));
  GameObject* sprite = GameObject::Create("Square");
  auto* renderer = sprite->AddComponent<SpriteRenderer>();
  renderer->SetSprite(Render::Sprite::FromSurface("white", Render::Surface(8, 8, 0xFFFFFFFFu), 100));
  app->Step();
  EXPECT_TRUE(window.Showing());
  EXPECT_EQ(SDL_GetWindowFlags(window.NativeWindow()) & SDL_WINDOW_HIDDEN, 0u);
  auto* backend = dynamic_cast<Render::SoftwareRenderBackend*>(app->RenderBackend());
  ASSERT_NE(backend, nullptr);
  // SDL owns this surface and it stays valid until the window is resized, which is why the pointer
  // can be used again after the next step.
  SDL_Surface* shown = SDL_GetWindowSurface(window.NativeWindow());
  ASSERT_NE(shown, nullptr);
  auto at = [&](int x, int y) {
    // The pitch is in bytes, so dividing by 4 gives the row length in 32-bit pixels. The mask
    // drops the top byte, which need not match between the two surfaces.
    return static_cast<const uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x] & 0xFFFFFFu;
  };
  EXPECT_EQ(at(5, 5), backend->Frame().Pixel(5, 5) & 0xFFFFFFu);
  EXPECT_EQ(at(150, 200), backend->Frame().Pixel(150, 200) & 0xFFFFFFu);
  // A change reaches the window too.
  sprite->GetTransform()->SetPosition(Vector3{0.3f, 0, 0});
  app->Step();
  EXPECT_EQ(at(150, 200), backend->Frame().Pixel(150, 200) & 0xFFFFFFu);
  EXPECT_EQ(at(180, 200), backend->Frame().Pixel(180, 200) & 0xFFFFFFu);
}

// Environment variables set for one test and put back after it.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied before the change, since the pointer
  // from getenv may not survive it.
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) { _old = old; }
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // The optional tells a variable that was unset from one that was set to an empty string, and
    // each is restored as it was.
    if (_old) {
      setenv(_name.c_str(), _old->c_str(), 1);
    } else {
      unsetenv(_name.c_str());
    }
  }

 private:
  std::string _name;
  std::optional<std::string> _old;
};

TEST(SdlWindowOpen, AMissingDisplayEndsWithALineNamingItAndTheHeadlessWay) {
  // The fixture above sets the dummy driver for the whole process, and with it Open would succeed.
  // Clearing the Wayland variable keeps SDL from finding a display that way.
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  struct Case {
    const char* display;
    const char* named;
  };
  for (const Case& c : {Case{":987", "display \":987\""}, Case{nullptr, "DISPLAY is not set"}}) {
    SCOPED_TRACE(c.named);
    // Declared inside the loop, so the variable is restored before the next case changes it.
    ScopedEnv display("DISPLAY", c.display);
    SdlWindow window;
    std::string error;
    EXPECT_FALSE(window.Open(WindowSpec{}, error));
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    // The message has to stay on one line, whatever text it includes.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(window.NativeWindow(), nullptr);
  }
}

}  // namespace
}  // namespace Engine::Window
