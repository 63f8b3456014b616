#pragma once

// A sound the scene sets up (its clip, volume and output are the scene's business).
class IAudioSource {
 public:
  virtual ~IAudioSource() = default;
  virtual void Play() = 0;
};
