/*
 * Registers two builders with the scene manager, which build their scenes from code when the scene
 * is loaded. The boot scene holds one object that is told the game scene's name and loads it; the
 * game scene gets a camera, a square that takes taps and drags, and a smaller one turning above
 * it. Nothing is created at registration, so Register has to run before either scene is loaded.
 */
#include "app/demo/DemoScenes.h"

#include "app/demo/DemoEntry.h"
#include "app/demo/DemoTapTarget.h"
#include "engine/camera/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Surface.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneManager.h"
#include "engine/tween/Tweens.h"

namespace {

class DemoSpinner : public Engine::Component {
public:
    void Start() override
    {
        // One full turn in two seconds at an even speed, repeated without end; the linear ease
        // keeps the spin from slowing where one turn meets the next.
        Engine::Tweens::LocalRotate(*GetTransform(), {0, 0, 360}, 2.0f, Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1);
    }
};

// A plain square sprite of `size` world units in `color`.
void AddSquare(Engine::GameObject* o, float size, Engine::Color color)
{
    // The last argument is pixels per world unit: for a size of 2 it is 8 / 2 = 4, so the 8-pixel
    // surface spans 2 units. The surface is white so that the renderer's colour shows unchanged.
    auto sprite = Engine::Render::Sprite::FromSurface("square", Engine::Render::Surface(8, 8, 0xFFFFFFFFu), 8.0f / size);
    auto* r = o->AddComponent<Engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetColor(color);
}

} // namespace

void DemoScenes::Register(const char* bootScene, const char* gameScene)
{
    // The builder runs later, so it captures a copy of the name instead of the caller's pointer.
    std::string game = gameScene;
    Engine::SceneManager::RegisterBuilder(bootScene, [game](Engine::Scene&) {
        Engine::GameObject::Create("Entry")->AddComponent<DemoEntry>(game);
    });
    Engine::SceneManager::RegisterBuilder(gameScene, [](Engine::Scene&) {
        using Engine::GameObject;
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(Engine::Camera::MainCameraTag);
        // Ten units in front of the objects at z 0; DemoTapTarget takes its drag depth from this
        // distance.
        camera->GetTransform()->SetLocalPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>();

        GameObject* root = GameObject::Create("Demo");
        GameObject* counter = GameObject::Create("Counter", root);
        counter->SetTag("DemoCounter");
        // The collider is as large as the square drawn below, so what is seen is what can be hit.
        counter->AddComponent<Engine::BoxCollider2D>()->SetSize({2.0f, 2.0f});
        counter->AddComponent<DemoTapTarget>();
        AddSquare(counter, 2.0f, Engine::Color::FromBytes(46, 125, 50));

        GameObject* spinner = GameObject::Create("Spinner", root);
        spinner->GetTransform()->SetLocalPosition({0, 3, 0});
        spinner->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        spinner->AddComponent<DemoSpinner>();
        AddSquare(spinner, 0.5f, Engine::Color::FromBytes(255, 193, 7));
    });
}
