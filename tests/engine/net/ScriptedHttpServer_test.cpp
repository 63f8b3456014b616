/*
 * Checks the scripted loopback server by talking to it through plain libcurl. Fetch performs one
 * blocking GET or POST and returns libcurl's result code, the status and whatever body arrived,
 * even when the transfer failed. The tests script a route, fetch it, then compare what the client
 * saw with what the server recorded. The fixture starts a fresh server for each test, so routes
 * and recorded requests do not carry over.
 */
#include "tools/loopback/ScriptedHttpServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

using Loopback::ScriptedHttpServer;
using Loopback::ScriptedReply;

struct Fetched {
  CURLcode code = CURLE_OK;
  // Has to be a long, because curl_easy_getinfo writes the response code through a pointer to
  // long. It stays 0 when no response came.
  long status = 0;
  std::string body;
};

// libcurl may deliver one body in several calls, so the data is appended. Returning anything but
// the full byte count would make libcurl abort the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// A blocking fetch straight through libcurl, so these tests check the server and nothing else.
Fetched Fetch(const std::string& url, const std::string& postBody = {}, bool gzipBody = false, long timeoutMs = 5000) {
  Fetched fetched;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &fetched.body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_slist* headers = nullptr;
  std::string wire = postBody;
  if (gzipBody) {
    // Zeroed fields select zlib's default allocators.
    z_stream stream{};
    // 15 asks for the largest window, and adding 16 selects a gzip wrapper in place of the zlib
    // one.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single Z_FINISH call completes the stream; the
    // buffer is cut to the real length afterwards.
    wire.resize(deflateBound(&stream, postBody.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(postBody.data()));
    stream.avail_in = static_cast<uInt>(postBody.size());
    stream.next_out = reinterpret_cast<Bytef*>(wire.data());
    stream.avail_out = static_cast<uInt>(wire.size());
    deflate(&stream, Z_FINISH);
    wire.resize(stream.total_out);
    deflateEnd(&stream);
    headers = curl_slist_append(headers, "Content-Encoding: gzip");
  }
  // Setting the post fields is what turns the request into a POST, so an empty body leaves it a
  // GET.
  if (!postBody.empty()) {
    // libcurl keeps this pointer and does not copy, so the buffer must live until the transfer
    // ends. The explicit size matters because gzip data can contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, wire.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(wire.size()));
  }
  headers = curl_slist_append(headers, "X-Probe: yes");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  fetched.code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &fetched.status);
  // The list is used during the transfer, so it can be freed only after the perform call.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return fetched;
}

class ScriptedHttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }
  ScriptedHttpServer server;
};

TEST_F(ScriptedHttpServerTest, AnswersScriptedRouteAndRecordsTheRequest) {
  ScriptedReply reply = ScriptedReply::Status(201, "made");
  reply.headers.emplace_back("X-Answer", "42");
  server.Route("POST", "/things", reply);

  // The route is scripted without a query, so "?x=1" must not stop it from matching and is
  // recorded apart from the path.
  Fetched fetched = Fetch(server.Url("/things?x=1"), "hello");
  EXPECT_EQ(fetched.code, CURLE_OK);
  EXPECT_EQ(fetched.status, 201);
  EXPECT_EQ(fetched.body, "made");

  auto recorded = server.LastRequest();
  ASSERT_TRUE(recorded.has_value());
  EXPECT_EQ(recorded->method, "POST");
  EXPECT_EQ(recorded->path, "/things");
  EXPECT_EQ(recorded->query, "x=1");
  EXPECT_EQ(recorded->body, "hello");
  // Sent as "X-Probe" and looked up in lower case, since header names ignore case.
  EXPECT_EQ(recorded->Header("x-probe"), "yes");
}

TEST_F(ScriptedHttpServerTest, UnscriptedRouteIs404AndOnceRoutesAnswerOnce) {
  server.RouteOnce("GET", "/once", ScriptedReply::Status(200, "first"));
  EXPECT_EQ(Fetch(server.Url("/once")).body, "first");
  EXPECT_EQ(Fetch(server.Url("/once")).status, 404);
  // The request that got the 404 is recorded too, hence two.
  EXPECT_EQ(server.RequestsTo("/once").size(), 2u);
}

TEST_F(ScriptedHttpServerTest, InflatesGzipRequestBodies) {
  server.Route("POST", "/zip", ScriptedReply::Status(200));
  std::string text(2000, 'a');
  Fetch(server.Url("/zip"), text, /*gzipBody=*/true);
  auto recorded = server.LastRequest();
  ASSERT_TRUE(recorded.has_value());
  EXPECT_TRUE(recorded->gzipped);
  EXPECT_EQ(recorded->body, text);
}

TEST_F(ScriptedHttpServerTest, CloseWithoutReplySendsNothing) {
  ScriptedReply reply;
  reply.closeWithoutReply = true;
  server.Route("GET", "/drop", reply);
  EXPECT_EQ(Fetch(server.Url("/drop")).code, CURLE_GOT_NOTHING);
}

TEST_F(ScriptedHttpServerTest, CloseAfterBytesDropsMidBody) {
  ScriptedReply reply = ScriptedReply::Status(200, std::string(100, 'x'));
  reply.closeAfterBytes = 10;
  server.Route("GET", "/cut", reply);
  Fetched fetched = Fetch(server.Url("/cut"));
  // The connection closes after 10 of the promised 100 bytes, which libcurl reports as a partial
  // file; those 10 are still kept.
  EXPECT_EQ(fetched.code, CURLE_PARTIAL_FILE);
  EXPECT_EQ(fetched.body, std::string(10, 'x'));
}

TEST_F(ScriptedHttpServerTest, StallHoldsTheBodyUntilTheClientGivesUp) {
  ScriptedReply reply = ScriptedReply::Status(200, std::string(100, 'x'));
  reply.stallAfterBytes = 5;
  server.Route("GET", "/stall", reply);
  // The stall has no end of its own here, so the client's 300 ms limit ends the fetch.
  Fetched fetched = Fetch(server.Url("/stall"), {}, false, /*timeoutMs=*/300);
  EXPECT_EQ(fetched.code, CURLE_OPERATION_TIMEDOUT);
  EXPECT_EQ(fetched.body, std::string(5, 'x'));
}

TEST_F(ScriptedHttpServerTest, TrickledBodyArrivesWhole) {
  ScriptedReply reply = ScriptedReply::Status(200, "abcdefghij");
  // Ten bytes in steps of three go out as 3, 3, 3 and 1, so the short last chunk is covered as
  // well.
  reply.trickleChunkBytes = 3;
  reply.trickleInterval = std::chrono::milliseconds(1);
  server.Route("GET", "/slow", reply);
  EXPECT_EQ(Fetch(server.Url("/slow")).body, "abcdefghij");
}

TEST_F(ScriptedHttpServerTest, StopReleasesHangingRequests) {
  ScriptedReply reply;
  reply.hang = true;
  server.Route("GET", "/hang", reply);
  // Fetch blocks, so it needs its own thread while this one stops the server.
  std::thread client([&] { EXPECT_NE(Fetch(server.Url("/hang")).code, CURLE_OK); });
  // Without this wait, Stop could run before the request arrives and the fetch would fail without
  // ever having hung.
  ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(5)));
  server.Stop();
  client.join();
}

TEST_F(ScriptedHttpServerTest, HandlerSeesTheRequest) {
  server.RouteHandler("POST", "/echo", [](const Loopback::RecordedRequest& request) {
    return ScriptedReply::Status(200, request.body);
  });
  EXPECT_EQ(Fetch(server.Url("/echo"), "ping").body, "ping");
}

}  // namespace
