#include "sdk/services/common/ServiceUtils.h"

#include <gtest/gtest.h>

#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/foundation/net/WebError.h"
#include "sdk/foundation/net/WebErrorInfo.h"
#include "sdk/services/common/ServiceClientBase.h"

namespace {

using namespace Qavix::Qdk::Services::Common;
namespace Net = Qavix::Core::Net;
using Qavix::Core::Json::JsonReader;

enum class TestError : std::int32_t { Unknown = -1, Internal = -2, Seven = -7, Zero = 0, Expired = -20, Auth = -21 };

bool IsDefined(std::int32_t v) {
  return v == -1 || v == -2 || v == -7 || v == 0 || v == -20 || v == -21;
}

WebResponsePtr Response(int status, const std::string& text, Net::WebHeaders headers = {}) {
  return std::make_shared<Net::BasicWebResponse>(status, text, std::nullopt, headers);
}

std::shared_ptr<Qavix::Core::ErrorInfo<>> WebFailure(Net::WebError error, const std::string& message) {
  return std::make_shared<Qavix::Core::ErrorInfo<Net::WebErrorInfo<Net::WebError>>>(
      Net::WebErrorInfo<Net::WebError>(error, nullptr, nullptr), message);
}

StringResult Failed(WebResponsePtr response, Net::WebError webError = Net::WebError::Status) {
  return StringResult(TransportError::InternalError, nullptr, std::move(response), "Web request error.",
                      WebFailure(webError, "web failure text"), false);
}

using Envelope = QavixServiceResponse<std::string, std::string>;

struct ParseCalls {
  int data = 0;
  int error = 0;
  bool errorHadReader = false;
};

std::optional<Envelope> ParseEnvelope(const std::string& text, ParseCalls& calls) {
  JsonReader reader(text);
  return Envelope::Parse(
      reader,
      [&](JsonReader* r) {
        ++calls.data;
        return r ? Qavix::Core::Json::Serialize(r->ReadObject()) : std::string("none");
      },
      [&](JsonReader* r) {
        ++calls.error;
        calls.errorHadReader = r != nullptr;
        return r ? Qavix::Core::Json::Serialize(r->ReadObject()) : std::string("none");
      });
}

TEST(QavixServiceResponseTest, HttpCodeSelectsOneParser) {
  ParseCalls ok;
  auto success = ParseEnvelope(R"({"success":true,"http_code":200,"status_code":3,"data":{"a":1},"x":[1]})", ok);
  ASSERT_TRUE(success);
  EXPECT_TRUE(success->IsSuccess());
  EXPECT_EQ(success->Data(), R"({"a":1})");
  EXPECT_EQ(success->StatusCode, 3);
  EXPECT_EQ(ok.data, 1);
  EXPECT_EQ(ok.error, 0);

  ParseCalls notFound;
  auto failure = ParseEnvelope(R"({"error_data":{"code":4},"http_code":404,"data":{"a":1}})", notFound);
  ASSERT_TRUE(failure);
  EXPECT_FALSE(failure->IsSuccess());
  EXPECT_EQ(failure->ErrorData(), R"({"code":4})");
  EXPECT_EQ(notFound.data, 0);
  EXPECT_TRUE(notFound.errorHadReader);

  ParseCalls missing;
  auto withoutErrorData = ParseEnvelope(R"({"http_code":500})", missing);
  EXPECT_FALSE(missing.errorHadReader);
  EXPECT_EQ(withoutErrorData->ErrorData(), "none");

  ParseCalls noCode;
  EXPECT_FALSE(ParseEnvelope(R"({"success":true,"data":{}})", noCode)->IsSuccess());
  ParseCalls null;
  EXPECT_FALSE(ParseEnvelope("null", null).has_value());
}

TEST(ServiceUtilsTest, GetErrorInfoReadsTheErrorObject) {
  using Qavix::Core::Json::Deserialize;
  auto dict = [](const char* text) { return *Deserialize(text).Object(); };
  auto seven = ServiceUtils::GetErrorInfo<TestError>(dict(R"({"error":{"code":7,"message":"m"}})"), TestError::Unknown,
                                                     IsDefined);
  EXPECT_EQ(seven->Error(), TestError::Seven);
  EXPECT_EQ(seven->Message(), "m");
  auto unknown = ServiceUtils::GetErrorInfo<TestError>(dict(R"({"error":{"code":-9,"message":"m"}})"),
                                                       TestError::Unknown, IsDefined);
  EXPECT_EQ(unknown->Error(), TestError::Unknown);
  EXPECT_EQ(unknown->Message(), "[Unknown Error Code: -9] m");
  auto zero = ServiceUtils::GetErrorInfo<TestError>(dict(R"({"error":{"code":0,"message":"z"}})"), TestError::Unknown,
                                                    IsDefined);
  EXPECT_EQ(zero->Error(), TestError::Zero);
  auto fallback = ServiceUtils::GetErrorInfo<TestError>(
      dict(R"({"error":"text","error_data":{"code":7,"message":"d"}})"), TestError::Unknown, IsDefined);
  EXPECT_EQ(fallback->Message(), "d");
  try {
    ServiceUtils::GetErrorInfo<TestError>(dict(R"({"error":1})"), TestError::Unknown, IsDefined);
    FAIL() << "no error raised";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "The given dictionary does not have valid values for neither key \"error\" nor \"error_data\"");
  }
}

TEST(ServiceUtilsTest, ErrorTableIsWalkedInItsOrder) {
  Net::WebHeaders headers{{"ERROR-CATEGORY", "zuz.auth.Expired"}, {"ERROR-MESSAGE", "token expired"}};
  auto response = Response(403, "", headers);
  EXPECT_EQ(ServiceUtils::ErrorKey(response), "zuz.auth.Expired|token expired");
  ErrorTable<TestError> authFirst{{"zuz.auth", TestError::Auth}, {"Expired", TestError::Expired}};
  ErrorTable<TestError> expiredFirst{{"Expired", TestError::Expired}, {"zuz.auth", TestError::Auth}};
  EXPECT_EQ(ServiceUtils::MatchErrorKey(authFirst, ServiceUtils::ErrorKey(response)), TestError::Auth);
  EXPECT_EQ(ServiceUtils::MatchErrorKey(expiredFirst, ServiceUtils::ErrorKey(response)), TestError::Expired);
}

struct SyncCase {
  const char* name;
  bool headers;
  Net::WebError webError;
  TestError expected;
  const char* message;
};

const SyncCase kSyncCases[] = {
    {"connection problem without headers", false, Net::WebError::NoDns, TestError::Internal, "Web request error."},
    {"status with unmatched headers", true, Net::WebError::Status, TestError::Unknown, "header message"},
    {"connection problem with headers", true, Net::WebError::Timeout, TestError::Internal, "Web request error."},
};

TEST(ServiceUtilsTest, SynchronousExtractionMapsFailures) {
  for (const auto& c : kSyncCases) {
    SCOPED_TRACE(c.name);
    Net::WebHeaders headers;
    if (c.headers) headers = {{"ERROR-CATEGORY", "other.category"}, {"ERROR-MESSAGE", "header message"}};
    auto out = ServiceUtils::ExtractResponse<std::shared_ptr<Qavix::Core::ErrorInfo<TestError>>>(
        Failed(Response(500, "", headers), c.webError), ErrorTable<TestError>{{"nomatch", TestError::Seven}},
        TestError::Unknown, TestError::Internal,
        [](const std::string&) { return std::shared_ptr<Qavix::Core::ErrorInfo<TestError>>(); },
        [](const std::shared_ptr<Qavix::Core::ErrorInfo<TestError>>& e) { return e; });
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Error(), c.expected);
    EXPECT_EQ(out->Message(), c.message);
  }
  auto noResponse = ServiceUtils::ExtractResponse<std::string>(
      StringResult(TransportError::Timeout, nullptr, nullptr, std::nullopt, nullptr, false), ErrorTable<TestError>{},
      TestError::Unknown, TestError::Internal, [](const std::string& s) { return s; },
      [](const std::shared_ptr<Qavix::Core::ErrorInfo<TestError>>& e) { return e->Message(); });
  EXPECT_EQ(noResponse, "No response.");
  auto throwing = ServiceUtils::ExtractResponse<std::string>(
      StringResult(std::string("x"), nullptr, Response(200, "x")), ErrorTable<TestError>{}, TestError::Unknown,
      TestError::Internal, [](const std::string&) -> std::string { throw std::runtime_error("bad"); },
      [](const std::shared_ptr<Qavix::Core::ErrorInfo<TestError>>& e) {
        return std::string(e->Error() == TestError::Unknown ? "unknown:" : "other:") + e->Message();
      });
  EXPECT_EQ(throwing, "unknown:Unexpected response.");
}

using Extracted = Qavix::Core::Result<std::string, TestError>;

Extracted ExtractTask(const StringTask& task) {
  auto out = ServiceUtils::ExtractResponse<std::string, TestError, std::string>(
      task, ErrorTable<TestError>{{"match.me", TestError::Seven}}, TestError::Unknown, TestError::Internal,
      [](const std::string& s) { return s + "!"; });
  EXPECT_TRUE(out.IsCompleted());
  return out.Result();
}

TEST(ServiceUtilsTest, TaskExtractionNeverFaults) {
  EXPECT_EQ(ExtractTask(StringTask::FromCanceled()).ErrorInfo()->Message(), "ExtractResponse antecedent was canceled.");
  EXPECT_EQ(
      ExtractTask(StringTask::FromException(std::make_exception_ptr(std::runtime_error("x")))).ErrorInfo()->Message(),
      "ExtractResponse antecedent was faulted.");
  EXPECT_EQ(ExtractTask(StringTask::FromResult(StringResult(std::string("v"), nullptr, nullptr))).SuccessValue(), "v!");
  EXPECT_EQ(ExtractTask(StringTask::FromResult(
                            StringResult(TransportError::Timeout, nullptr, nullptr, std::nullopt, nullptr, false)))
                .ErrorInfo()
                ->Message(),
            "No response.");
  const auto noHeaders = ExtractTask(StringTask::FromResult(Failed(Response(500, ""))));
  EXPECT_EQ(noHeaders.ErrorValue(), TestError::Internal);
  EXPECT_EQ(noHeaders.ErrorInfo()->Message(), "Error occured, but no error headers were provided.");
  const auto unrecognized =
      ExtractTask(StringTask::FromResult(Failed(Response(500, "", {{"ERROR-CATEGORY", "c"}, {"ERROR-MESSAGE", "m"}}))));
  EXPECT_EQ(unrecognized.ErrorValue(), TestError::Unknown);
  EXPECT_EQ(unrecognized.ErrorInfo()->Message(), "Error unrecognized: c|m");
  const auto matched = ExtractTask(
      StringTask::FromResult(Failed(Response(500, "", {{"error-category", "x.match.me"}, {"ERROR-MESSAGE", "mm"}}))));
  EXPECT_EQ(matched.ErrorValue(), TestError::Seven);
  EXPECT_EQ(matched.ErrorInfo()->Message(), "mm");
}

JsonTask JsonReply(const char* text) {
  const auto value = Qavix::Core::Json::Deserialize(text);
  auto dict = value.AsObject();
  return JsonTask::FromResult(JsonResult(dict ? *dict : nullptr, nullptr, Response(200, text)));
}

TEST(ServiceUtilsTest, CheckIfResponseSuccessfulReadsTheStatusNumber) {
  auto check = [](const JsonTask& task) {
    auto out = ServiceUtils::CheckIfResponseSuccessful<TestError>(task, TestError::Unknown, TestError::Internal);
    EXPECT_TRUE(out.IsCompleted());
    return out.Result();
  };
  EXPECT_TRUE(check(JsonReply(R"({"status":0})")).IsSuccessful());
  const auto mapped = check(JsonReply(R"({"status_code":3,"error":{"code":7,"message":"seven"}})"));
  EXPECT_EQ(mapped.ErrorValue(), TestError::Seven);
  EXPECT_EQ(mapped.ErrorInfo()->Message(), "seven");
  EXPECT_EQ(check(JsonReply(R"({"other":1})")).ErrorInfo()->Message(),
            "Unable to parse status/status_code from response data.");
  EXPECT_EQ(check(JsonReply(R"({"status":2})")).ErrorInfo()->Message(), "Unable to parse error info");
}

TEST(ServiceUtilsTest, IgnoreErrorsLeavesFaultedTasksAlone) {
  ServiceUtils::IgnoreErrors(StringTask::FromException(std::make_exception_ptr(std::runtime_error("x"))));
  auto failed = StringTask::FromResult(Failed(Response(500, "")));
  ServiceUtils::IgnoreErrors(failed);
  EXPECT_TRUE(failed.Result().IsErrorChecked());
}

}  // namespace
