#include "sdk/services/common/ServiceClientBaseUtils.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "sdk/foundation/json/JsonFragment.h"
#include "sdk/services/common/TaskForwarding.h"

namespace Qavix::Qdk::Services::Common {

namespace Json = Qavix::Core::Json;

namespace {

std::string MethodName(Qavix::Core::Net::WebMethod method) {
  switch (method) {
    case Qavix::Core::Net::WebMethod::Get:
      return "GET";
    case Qavix::Core::Net::WebMethod::Post:
      return "POST";
    case Qavix::Core::Net::WebMethod::Put:
      return "PUT";
    case Qavix::Core::Net::WebMethod::Delete:
      return "DELETE";
  }
  return "GET";
}

}  // namespace

std::string ServiceClientBaseUtils::BatchBody(const std::vector<ZuzBatchRequest>& requests) {
  Json::JsonFragment body;
  body.ObjectBegin();
  body.ObjectKey("requests");
  body.ArrayBegin();
  for (const auto& request : requests) {
    body.ObjectBegin();
    body.Writer().Put("method", MethodName(request.WebMethod));
    body.Writer().Put("url", request.Url);
    if (request.Payload) body.PutSerialized("payload", *request.Payload);
    if (request.Headers) {
      body.ObjectKey("headers");
      body.ObjectBegin();
      for (const auto& [name, value] : *request.Headers) body.Writer().Put(name, value);
      body.ObjectEnd();
    }
    body.ObjectEnd();
  }
  body.ArrayEnd();
  body.ObjectEnd();
  return body.ToString();
}

Engine::Tasks::Task<ServiceClientBaseUtils::BatchResult> ServiceClientBaseUtils::BatchRaw(
    ServiceClientBase& serviceClient, const std::vector<ZuzBatchRequest>& requests) {
  StringTask sent =
      serviceClient.RequestString(std::string("_batch"), WebMethod::Post, OptionalText(BatchBody(requests)));
  const std::size_t sentCount = requests.size();
  return ContinueOrForward(sent, [sentCount](const StringResult& result) -> BatchResult {
    const auto& response = result.Response();
    if (!response) {
      // Nothing arrived, so there is no status to report: the task faults, naming what the service
      // client reported instead.
      throw std::runtime_error("The batch request got no response: " +
                               (result.ErrorInfo() ? result.ErrorInfo()->Message() : std::string("unknown")));
    }
    if (response->Status() < 200 || response->Status() >= 300) return BatchResult::Error(ZuzBatchError::From(response));
    auto readers = std::make_shared<std::vector<Json::JsonReader>>();
    Json::JsonReader reader(response->Text());
    if (reader.ReadObjectStart()) {
      while (auto key = reader.ReadKey()) {
        if (*key == "responses" && reader.ReadArrayStart()) {
          if (reader.ReadArrayInitial()) {
            do {
              readers->push_back(reader);
              reader.IgnoreObject();
            } while (reader.ReadArrayNext());
          }
        } else if (*key != "responses") {
          reader.IgnoreObject();
        }
      }
    }
    if (readers->size() > sentCount) {
      // Replies are matched to requests by position; surplus replies mean that matching is void.
      return BatchResult::Error(ZuzBatchError(response->Status(), std::nullopt,
                                              std::string("The batch reply holds ") + std::to_string(readers->size()) +
                                                  " responses for " + std::to_string(sentCount) + " requests."));
    }
    return BatchResult::Success(Readers(std::move(readers)));
  });
}

}  // namespace Qavix::Qdk::Services::Common
