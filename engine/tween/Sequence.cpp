/*
 * Turns each builder call into a start time on the sequence's timeline and passes the item to the
 * manager, which nests it and extends the duration.
 */
#include "engine/tween/Sequence.h"

namespace Engine {

Sequence& Sequence::Add(TweenCore* child, double at, bool join) {
  TweenCore* s = Core();
  if (s == nullptr || child == nullptr) { return *this; }
  // Only Append moves the mark that Join reads. After appending 0.3 s and 0.5 s tweens the mark is
  // 0.3 and the duration 0.8, so Join starts at 0.3.
  if (!join) { s->lastAppendAt = at; }
  _manager->Nest(s, child, at);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  TweenCore* s = Core();
  return s ? Add(tween.Core(), s->duration, false) : *this;
}

Sequence& Sequence::Append(const Sequence& sequence) {
  TweenCore* s = Core();
  return s ? Add(sequence.Core(), s->duration, false) : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  TweenCore* s = Core();
  return s ? Add(tween.Core(), s->lastAppendAt, true) : *this;
}

Sequence& Sequence::Join(const Sequence& sequence) {
  TweenCore* s = Core();
  return s ? Add(sequence.Core(), s->lastAppendAt, true) : *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  // Passing true leaves Join's mark alone; negative times become 0.
  return Add(tween.Core(), atSeconds < 0 ? 0.0 : atSeconds, true);
}

Sequence& Sequence::Insert(float atSeconds, const Sequence& sequence) {
  return Add(sequence.Core(), atSeconds < 0 ? 0.0 : atSeconds, true);
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the duration grows, so a Join after the pause still starts with the last appended tween.
  if (TweenCore* s = Core(); s != nullptr && seconds > 0.0f) { s->duration += seconds; }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // The callback sits at the current end, and a tween appended next starts at that same time.
  if (TweenCore* s = Core()) { _manager->AddCallback(s, std::move(callback), s->duration); }
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (TweenCore* s = Core()) { _manager->AddCallback(s, std::move(callback), atSeconds < 0 ? 0.0 : atSeconds); }
  return *this;
}

}  // namespace Engine
