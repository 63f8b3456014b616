#pragma once

// Packing and blending of premultiplied 0xAARRGGBB pixels; shared by every drawing routine.

#include <cstdint>

namespace Engine::Render {

// A straight (not premultiplied) 8-bit colour, the form callers hand to the renderer.
struct Rgba8 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  friend bool operator==(const Rgba8&, const Rgba8&) = default;
  bool IsOpaqueWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

namespace Pixel {

// Exact x * y / 255 rounded, without a division.
inline uint32_t Mul255(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
inline uint32_t A(uint32_t p) {
  return p >> 24;
}
inline uint32_t R(uint32_t p) {
  return (p >> 16) & 0xFF;
}
inline uint32_t G(uint32_t p) {
  return (p >> 8) & 0xFF;
}
inline uint32_t B(uint32_t p) {
  return p & 0xFF;
}

inline uint32_t Premultiply(Rgba8 c) {
  return Pack(c.a, Mul255(c.r, c.a), Mul255(c.g, c.a), Mul255(c.b, c.a));
}

inline Rgba8 Unpremultiply(uint32_t p) {
  uint32_t a = A(p);
  if (a == 0) { return Rgba8{0, 0, 0, 0}; }
  auto un = [a](uint32_t v) { return static_cast<uint8_t>(v * 255 >= a * 255 ? 255 : (v * 255 + a / 2) / a); };
  return Rgba8{un(R(p)), un(G(p)), un(B(p)), static_cast<uint8_t>(a)};
}

// Multiplies a premultiplied pixel by a straight tint (colour and alpha).
inline uint32_t Tint(uint32_t p, Rgba8 t) {
  uint32_t a = Mul255(A(p), t.a);
  uint32_t r = Mul255(Mul255(R(p), t.r), t.a);
  uint32_t g = Mul255(Mul255(G(p), t.g), t.a);
  uint32_t b = Mul255(Mul255(B(p), t.b), t.a);
  return Pack(a, r, g, b);
}

// Scales every channel of a premultiplied pixel by coverage 0..255.
inline uint32_t Scale(uint32_t p, uint32_t coverage) {
  if (coverage >= 255) { return p; }
  // Two channels at a time: red and blue, then alpha and green.
  uint32_t rb = (p & 0x00FF00FFu) * coverage + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * coverage + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// "Source over" for premultiplied pixels.
inline uint32_t Over(uint32_t dst, uint32_t src) {
  uint32_t sa = A(src);
  if (sa == 255) { return src; }
  if (sa == 0) { return dst; }
  uint32_t inv = 255 - sa;
  uint32_t scaled = Scale(dst, inv);
  // No channel can overflow: src channels <= sa and scaled channels <= 255 - sa.
  return scaled + src;
}

}  // namespace Pixel
}  // namespace Engine::Render
