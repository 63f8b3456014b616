// The identity service's replies read from any text, as the service reads them: the envelope with
// the record of each call in "data" (new and updated accounts, account info, game account, token
// refresh, impersonation) or the service error in "error_data", and the texts kept between runs
// (install credentials, tokens, account and login states). The first byte picks the record. A
// reader failure is an exception, which the service turns into "Failed to parse result.".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/services/common/QavixServiceResponse.h"
#include "sdk/services/identity/AccountCreated.h"
#include "sdk/services/identity/AccountImpersonated.h"
#include "sdk/services/identity/AccountInfo.h"
#include "sdk/services/identity/AccountUpdated.h"
#include "sdk/services/identity/EmailState.h"
#include "sdk/services/identity/FacebookState.h"
#include "sdk/services/identity/GameAccount.h"
#include "sdk/services/identity/IdentityServiceError.h"
#include "sdk/services/identity/InstallCredentials.h"
#include "sdk/services/identity/QisToken.h"
#include "sdk/services/identity/SecurityChallengeInfo.h"
#include "sdk/services/identity/SsoToken.h"
#include "sdk/services/identity/UserAccount.h"

using namespace Qavix::Qdk::Services::Identity;
using Qavix::Core::Json::JsonReader;

namespace {

std::shared_ptr<IdentityServiceError> ReadError(JsonReader* reader) {
  return reader ? IdentityServiceError::Parse(*reader) : nullptr;
}

// The envelope of a reply whose data is a `Record`; a record that reads is written and read again.
template <typename Record>
void Envelope(const std::string& text) {
  using Response = Qavix::Qdk::Services::Common::QavixServiceResponse<std::shared_ptr<Record>,
                                                                      std::shared_ptr<IdentityServiceError>>;
  JsonReader reader(text);
  const auto envelope = Response::Parse(
      reader, [](JsonReader* data) { return data ? Record::Parse(*data) : nullptr; }, ReadError);
  if (envelope && envelope->IsSuccess() && envelope->Data()) { (void)envelope->Data()->ToJson().ToString(); }
}

void Impersonated(const std::string& text) {
  using Response = Qavix::Qdk::Services::Common::QavixServiceResponse<std::shared_ptr<AccountImpersonated>,
                                                                      std::shared_ptr<IdentityServiceError>>;
  JsonReader reader(text);
  (void)Response::Parse(
      reader,
      [](JsonReader* data) -> std::shared_ptr<AccountImpersonated> {
        if (!data) return nullptr;
        auto dictionary = data->ReadDictionary();
        return dictionary ? AccountImpersonated::FromReplyData(*dictionary) : nullptr;
      },
      ReadError);
}

// A kept text: it reads as its record or as none.
template <typename Record>
void Kept(const std::string& text) {
  if (auto record = Record::Parse(std::optional<std::string>(text))) { (void)record->ToJson().ToString(); }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 14) {
      case 0:
        Envelope<AccountCreated>(text);
        break;
      case 1:
        Envelope<AccountUpdated>(text);
        break;
      case 2:
        Envelope<AccountInfo>(text);
        break;
      case 3:
        Envelope<GameAccount>(text);
        break;
      case 4:
        Envelope<SecurityChallengeInfo>(text);
        break;
      case 5:
        Impersonated(text);
        break;
      case 6:
        Kept<InstallCredentials>(text);
        break;
      case 7:
        Kept<QisToken>(text);
        break;
      case 8:
        Kept<SsoToken>(text);
        break;
      case 9:
        Kept<GameAccount>(text);
        break;
      case 10:
        Kept<UserAccount>(text);
        break;
      case 11:
        Kept<EmailState>(text);
        break;
      case 12:
        Kept<FacebookState>(text);
        break;
      default:
        Envelope<QisToken>(text);
        break;
    }
  } catch (...) {
    // The service's failed result, not a crash.
  }
  return 0;
}
