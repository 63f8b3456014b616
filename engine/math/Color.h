/*
 * A small colour value with conversions to and from 8-bit channels and packed ARGB, plus blending
 * and tinting. Channels are plain floats that nothing clamps on construction; ToArgb clamps when
 * it packs.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cstdint>

namespace Engine {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // A default colour is opaque black, not transparent.
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // From 8-bit channels, the way colours are written in the scene (e.g. alpha 159/255).
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // 0xAARRGGBB.
  static constexpr Color FromArgb(uint32_t argb) {
    // Each cast keeps the low 8 bits: 0x80FF0000 gives alpha 128, red 255, green and blue 0.
    return FromBytes(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                     static_cast<uint8_t>(argb >> 24));
  }
  uint32_t ToArgb() const {
    // Clamping keeps a channel above 1 from spilling into its neighbour's bits; rounding brings
    // 159/255 back to 159.
    auto c = [](float v) { return static_cast<uint32_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return (c(a) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // A `t` outside 0..1 extrapolates, so channels may leave their range.
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Exact float comparison, so computed colours that look alike may differ.
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace Engine
