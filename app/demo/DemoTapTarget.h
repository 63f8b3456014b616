#pragma once

// Counts taps (kept in the preferences as "DemoTaps") and follows the finger when dragged; the back key
// quits. Needs a BoxCollider2D on its object.

#include "engine/input/PointerEventHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Component.h"

class DemoTapTarget : public Engine::Component,
                      public Engine::IPointerClickHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    static constexpr const char* TapsKey = "DemoTaps";

    void Awake() override;
    void Update() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    std::optional<std::string> DumpText() const override;
    std::optional<bool> DumpInteractable() const override { return true; }
    int Taps() const { return _taps; }

private:
    Engine::Vector3 PointerInWorld(const Engine::PointerEventData& eventData) const;
    int _taps = 0;
    int _drags = 0;
    Engine::Vector3 _grabOffset{};
};
