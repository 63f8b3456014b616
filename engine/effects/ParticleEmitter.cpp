/*
 * Simulates short-lived particles and draws each as a rotated, tinted quad. Play reseeds the
 * generator and emits the burst; Simulate then adds particles at the set rate, moves them and
 * removes the dead; Draw only reads the result. Update keeps asking for frames until emission has
 * stopped and the last particle is gone. The same seed, settings, area and time steps give the
 * same particles, so the order of random draws matters.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::Effects {

ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : UI::Graphic(other), _settings(other._settings), _sprite(other._sprite) {
  SetRaycastTarget(false);
}

float ParticleEmitter::Random(float lo, float hi) {
  std::uniform_real_distribution<float> d(std::min(lo, hi), std::max(lo, hi));
  // Equal bounds use up no random number, so widening such a range shifts the values drawn after
  // it.
  return lo == hi ? lo : d(_rng);
}

void ParticleEmitter::Play() {
  // Calling Play during emission does not restart it. After a plain Stop, particles still alive
  // carry on beside the new burst.
  if (!_playing) {
    _rng.seed(_settings.seed);
    _time = 0;
    _emitDebt = 0;
    _playing = true;
    Emit(_settings.burst);
  }
  SetDirty();
}

void ParticleEmitter::Stop(bool clear) {
  _playing = false;
  if (clear) { _particles.clear(); }
  SetDirty();
}

void ParticleEmitter::Restart() {
  Stop(true);
  Play();
}

void ParticleEmitter::Emit(int count) {
  RectTransform* rt = GetRectTransform();
  Rect area = rt != nullptr ? rt->GetRect() : Rect();
  constexpr float kDeg = 3.14159265f / 180.0f;
  // Particles beyond the maximum are dropped, not held back for later.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
    Particle p;
    p.position = _settings.emitFromArea ? Vector2{Random(area.XMin(), area.XMax()), Random(area.YMin(), area.YMax())}
                                        : Vector2{0, 0};
    // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
    float angle = (_settings.directionDegrees + Random(-0.5f, 0.5f) * _settings.spreadDegrees) * kDeg;
    float speed = Random(_settings.speedMin, _settings.speedMax);
    p.velocity = Vector2{std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps the lifetime above zero, as Draw divides by it.
    p.lifetime = std::max(0.05f, Random(_settings.lifetimeMin, _settings.lifetimeMax));
    p.size = Random(_settings.sizeMin, _settings.sizeMax);
    p.rotation = Random(0, 360);
    p.spin = Random(_settings.spinMin, _settings.spinMax);
    if (!_settings.colors.empty()) {
      std::uniform_int_distribution<size_t> pick(0, _settings.colors.size() - 1);
      p.color = _settings.colors[pick(_rng)];
    } else {
      p.color = Color::White();
    }
    _particles.push_back(p);
  }
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0 || !IsAlive()) { return; }
  if (_playing) {
    _time += dt;
    if (_settings.rate > 0) {
      // Carries fractions over between steps: rate 25 and dt 0.1 make 2.5, so two are born and 0.5
      // waits.
      _emitDebt += _settings.rate * dt;
      int n = static_cast<int>(_emitDebt);
      _emitDebt -= static_cast<float>(n);
      Emit(n);
    }
    if (_time >= _settings.duration) {
      if (_settings.looping) {
        // The lower bound avoids a remainder by zero, which would turn the time into NaN.
        _time = std::fmod(_time, std::max(0.01f, _settings.duration));
        Emit(_settings.burst);
      } else {
        _playing = false;
      }
    }
  }
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity.y += _settings.gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Removing the expired ones here keeps age / lifetime below 1 when drawing.
  _particles.erase(
      std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      _particles.end());
  SetDirty();
}

void ParticleEmitter::Draw(UI::DrawContext& ctx) {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr || _particles.empty()) { return; }
  static const Render::Surface white(2, 2, 0xFFFFFFFFu);
  const Render::Surface& tex = _sprite ? _sprite->Texture() : white;
  Render::RectI src = _sprite ? _sprite->Rect() : Render::RectI{0, 0, 2, 2};
  float aspect = src.h > 0 ? static_cast<float>(src.w) / static_cast<float>(src.h) : 1.0f;
  constexpr float kDeg = 3.14159265f / 180.0f;
  for (const Particle& p : _particles) {
    float t = p.age / p.lifetime;
    // Size is the height, and the width follows the sprite's aspect. With an end factor of 0.5, a
    // particle halfway through life has 0.75 of its size; fading leaves it 0.75 of its alpha.
    float size = p.size * (1.0f + (_settings.endSizeFactor - 1.0f) * t);
    float alpha = _settings.fadeOut ? 1.0f - t * t : 1.0f;
    float hw = size * aspect * 0.5f, hh = size * 0.5f;
    float c = std::cos(p.rotation * kDeg), s = std::sin(p.rotation * kDeg);
    auto corner = [&](float x, float y) {
      return rt->TransformPoint(Vector3{p.position.x + x * c - y * s, p.position.y + x * s + y * c, 0});
    };
    std::array<Vector3, 4> world = {corner(-hw, -hh), corner(-hw, hh), corner(hw, hh), corner(hw, -hh)};
    std::array<Vector2, 4> corners = ctx.ToTarget(world);
    Render::Rgba8 color = DrawColor(ctx, p.color.WithAlpha(p.color.a * alpha));
    ctx.renderer->DrawImageTransformed(tex, src, UI::DrawContext::UnitToCorners(corners), color);
  }
}

void ParticleEmitter::OnEnable() {
  UI::Graphic::OnEnable();
  if (_settings.playOnEnable) { Restart(); }
}

void ParticleEmitter::Update() {
  Simulate(Time::DeltaTime());
  if (IsAlive()) { Application::RequestFrame(); }
}

}  // namespace Engine::Effects
