#pragma once

// A simple particle emitter drawn on its canvas (confetti, sparkles): particles are born inside the
// emitter's rectangle (or at its pivot), fly off in a direction with a spread, fall with gravity,
// spin, shrink and fade over their lifetime. Play starts emitting (a burst, then a rate) for the
// duration (or until stopped when looping); Stop ends the emission and lets live particles finish,
// or clears them too; Restart clears and plays again. Time comes from the game clock; the random
// numbers from a seed, so a headless replay draws the same frames.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine::Effects {

struct ParticleSettings {
  float duration = 2.0f;  // seconds of emission
  bool looping = false;
  bool playOnEnable = false;
  int burst = 40;  // particles at the start of each cycle
  float rate = 0;  // particles per second after the burst
  int maxParticles = 300;
  float lifetimeMin = 1.5f, lifetimeMax = 2.5f;
  float speedMin = 200, speedMax = 500;  // canvas units per second
  float sizeMin = 12, sizeMax = 22;
  float directionDegrees = 90;          // 0 = right, 90 = up
  float spreadDegrees = 60;             // full cone width
  float gravity = -600;                 // units per second², negative pulls down
  float spinMin = -360, spinMax = 360;  // degrees per second
  bool emitFromArea = true;             // anywhere in the rectangle; else at the pivot
  float endSizeFactor = 1.0f;           // size at the end of life relative to the start
  bool fadeOut = true;
  std::vector<Color> colors{Color::White()};
  uint32_t seed = 12345;
};

class ParticleEmitter : public UI::Graphic {
 public:
  ParticleEmitter() = default;
  ParticleEmitter(const ParticleEmitter& other);

  ParticleSettings& Settings() { return _settings; }
  void SetSettings(const ParticleSettings& settings) { _settings = settings; }
  const Render::SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(Render::SpritePtr sprite) { _sprite = std::move(sprite); }

  void Play();
  void Stop(bool clear = false);
  void Restart();
  bool IsPlaying() const { return _playing; }
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Advances the simulation (Update calls it with the frame's delta).
  void Simulate(float dt);

  void Draw(UI::DrawContext& ctx) override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Particle {
    Vector2 position;  // local units
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 10;
    float rotation = 0;
    float spin = 0;
    Color color;
  };
  void Emit(int count);
  float Random(float lo, float hi);

  ParticleSettings _settings;
  Render::SpritePtr _sprite;
  std::vector<Particle> _particles;
  std::mt19937 _rng{12345};
  bool _playing = false;
  float _time = 0;
  float _emitDebt = 0;
};

}  // namespace Engine::Effects
