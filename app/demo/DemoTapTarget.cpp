/*
 * Pointer events drive the object: a click raises the stored count and plays a short pulse, while
 * a drag moves it by world positions worked out from the screen. OnBeginDrag has to come before
 * OnDrag, since it records the offset that each move adds.
 */
#include "app/demo/DemoTapTarget.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tweens.h"

#include <cmath>

void DemoTapTarget::Awake() { _taps = Engine::Preferences::GetInt(TapsKey, 0); }

void DemoTapTarget::Update()
{
    if (Engine::Input::BackKeyPressed())
    {
        Engine::Application::Quit();
    }
}

void DemoTapTarget::OnPointerClick(Engine::PointerEventData& eventData)
{
    // A press that turned into a drag is not counted as a tap.
    if (eventData.Dragging())
    {
        return;
    }
    ++_taps;
    Engine::Preferences::SetInt(TapsKey, _taps);
    Engine::Transform& t = *GetTransform();
    // A quick second tap ends the running pulse first, so two never scale the object together. The
    // new sequence carries the transform as its target, which is how this call finds it next time.
    Engine::Tweens::Kill(t, true);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(t, 1.2f, 0.08f))
        .Append(Engine::Tweens::Scale(t, 1.0f, 0.12f).SetEase(Engine::Ease::OutBack))
        .SetTarget(Engine::Tweens::Address(t));
}

Engine::Vector3 DemoTapTarget::PointerInWorld(const Engine::PointerEventData& eventData) const
{
    Engine::Camera* cam = Engine::Camera::Main();
    // With no camera the object's own position stands in for the pointer, so a drag begun that way
    // gets a zero offset and leaves the object where it is.
    if (cam == nullptr)
    {
        return GetTransform()->Position();
    }
    // Distance from the camera along z: an object at 0 and a camera at -10 give 10, which keeps
    // the drag in the object's own plane.
    float depth = GetTransform()->Position().z - cam->GetTransform()->Position().z;
    return cam->ScreenToWorldPoint({eventData.position.x, eventData.position.y, depth});
}

void DemoTapTarget::OnBeginDrag(Engine::PointerEventData& eventData)
{
    // Keeps the grabbed point under the finger: an object at x 1 grabbed at 1.5 stores -0.5, and a
    // pointer at 3 then puts it at 2.5.
    _grabOffset = GetTransform()->Position() - PointerInWorld(eventData);
}

void DemoTapTarget::OnDrag(Engine::PointerEventData& eventData)
{
    GetTransform()->SetPosition(PointerInWorld(eventData) + _grabOffset);
}

void DemoTapTarget::OnEndDrag(Engine::PointerEventData&) { ++_drags; }

std::optional<std::string> DemoTapTarget::DumpText() const
{
    return "Taps: " + std::to_string(_taps) + ", drags: " + std::to_string(_drags);
}
