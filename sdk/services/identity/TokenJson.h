#pragma once

// The parts the two token records share.

#include <memory>
#include <set>

#include "sdk/services/identity/IdentityEnums.h"
#include "sdk/services/identity/IdentityJson.h"

namespace Qavix::Qdk::Services::Identity::Detail {

// "auth_context": texts found in the login-type table are kept, others and nulls dropped; the set
// exists even for an empty array.
std::shared_ptr<std::set<AuthenticationMethod>> ReadContexts(JsonReader& reader);
void PutContexts(JsonFragment& fragment, const std::shared_ptr<std::set<AuthenticationMethod>>& contexts);
bool SameInstant(DateTime a, DateTime b);
bool SameContexts(const std::shared_ptr<std::set<AuthenticationMethod>>& a,
                  const std::shared_ptr<std::set<AuthenticationMethod>>& b);

}  // namespace Qavix::Qdk::Services::Identity::Detail
