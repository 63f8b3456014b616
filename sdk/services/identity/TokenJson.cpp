#include "sdk/services/identity/TokenJson.h"

#include "sdk/services/identity/IdentityServiceUtils.h"

namespace Qavix::Qdk::Services::Identity::Detail {

std::shared_ptr<std::set<AuthenticationMethod>> ReadContexts(JsonReader& reader) {
  auto contexts = std::make_shared<std::set<AuthenticationMethod>>();
  if (!reader.ReadArrayStart()) return contexts;
  if (!reader.ReadArrayInitial()) return contexts;
  do {
    if (auto text = ReadText(reader)) {
      if (auto method = IdentityServiceUtils::LoginTypeOf(*text)) contexts->insert(*method);
    }
  } while (reader.ReadArrayNext());
  return contexts;
}

void PutContexts(JsonFragment& fragment, const std::shared_ptr<std::set<AuthenticationMethod>>& contexts) {
  fragment.ObjectKey("auth_context");
  if (!contexts) {
    fragment.WriteNull();
    return;
  }
  fragment.ArrayBegin();
  for (auto method : *contexts) fragment.Writer().Write(IdentityServiceUtils::ToServiceString(method));
  fragment.ArrayEnd();
}

bool SameInstant(DateTime a, DateTime b) {
  const std::int64_t difference = a.Ticks() > b.Ticks() ? a.Ticks() - b.Ticks() : b.Ticks() - a.Ticks();
  return difference <= DateTime::TicksPerSecond;
}

bool SameContexts(const std::shared_ptr<std::set<AuthenticationMethod>>& a,
                  const std::shared_ptr<std::set<AuthenticationMethod>>& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return *a == *b;
}

}  // namespace Qavix::Qdk::Services::Identity::Detail
