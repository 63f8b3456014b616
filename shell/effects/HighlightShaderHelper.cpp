/*
 * Writes a start time into the highlight material and, if asked, puts that material on the
 * graphic.
 */
#include "shell/effects/HighlightShaderHelper.h"

#include "engine/input/Input.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"

int HighlightShaderHelper::CurrentTime() {
  // The property id is looked up once and reused.
  static const int id = Engine::Material::PropertyToID("_CurrentTime");
  return id;
}

void HighlightShaderHelper::DescribeReferences(Engine::References& refs) {
  refs.Required("_renderer", _renderer);
}

void HighlightShaderHelper::UpdateCurrentTime() {
  // At game time 3 with a delay of 0.5 the value is 6.5.
  if (_material) { _material->SetFloat(CurrentTime(), 2.0f * Engine::Time::GameTime() + _delay); }
}

void HighlightShaderHelper::UpdateMaterial() {
  if (_renderer) { _renderer->SetMaterial(_material); }
}

void HighlightShaderHelper::OnEnable() {
  if (!_updateOnEnable) { return; }
  // The time is written before the material is handed to the renderer.
  UpdateCurrentTime();
  if (_updateMaterial) { UpdateMaterial(); }
}

void HighlightShaderHelper::Update() {
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Space)) { UpdateCurrentTime(); }
}
