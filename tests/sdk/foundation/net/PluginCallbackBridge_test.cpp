/*
 * Feeds JSON messages to the bridge that routes plugin answers to registered callbacks. A callback
 * is stored under a numeric string id, and a message carrying that id runs it, then drops it
 * unless it was registered to be kept. The tests cover a full table, bad messages, registering
 * from inside a callback, and writing a result back as JSON.
 */
#include "sdk/foundation/platform/PluginCallbackBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace {

using Qavix::Core::Platform::PluginCallbackBridge;
using Qavix::Core::Platform::PluginCallbackData;
using Qavix::Core::Platform::PluginCallbackResult;

class PluginCallbackBridgeTest : public ::testing::Test {
 protected:
  Engine::Application app;
  // Declared after app, so that the application exists by the time Instance() is asked for a
  // bridge that lives on a game object.
  PluginCallbackBridge* bridge = PluginCallbackBridge::Instance();
};

TEST_F(PluginCallbackBridgeTest, IdsCountUpAndAFullTableIssuesIdsThatNeverFire) {
  int fired = 0;
  for (int i = 1; i <= PluginCallbackBridge::maxCallbacks; ++i) {
    EXPECT_EQ(bridge->RegisterPluginCallback([&](const PluginCallbackResult&) { ++fired; }, false), std::to_string(i));
  }
  // The table is full at 1024, so this one gets the next id but is not stored. It adds 100 so that
  // a wrong call could not be mistaken for one of the ordinary callbacks.
  auto overflow = bridge->RegisterPluginCallback([&](const PluginCallbackResult&) { fired += 100; }, false);
  EXPECT_EQ(overflow, "1025");
  bridge->InvokeCallback(R"({"callbackId":"1025","data":"x"})");
  EXPECT_EQ(fired, 0);
  bridge->InvokeCallback(R"({"callbackId":"7","data":"x"})");
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(bridge->RegisterPluginCallback(nullptr, false), std::nullopt);
}

TEST_F(PluginCallbackBridgeTest, OneShotCallbacksFireOnceAndKeptOnesEveryTime) {
  std::vector<std::string> seen;
  auto once =
      bridge->RegisterCallback([&](const PluginCallbackData& d) { seen.push_back("once:" + *d.Data()); }, false);
  auto kept = bridge->RegisterCallback([&](const PluginCallbackData& d) { seen.push_back("kept:" + *d.Data()); }, true);
  // The second round sends the one-shot id again after it has been used up; that message finds no
  // callback and is dropped without an error.
  for (int i = 0; i < 2; ++i) {
    bridge->InvokeCallback(R"({"callbackId":")" + *once + R"(","data":"a"})");
    bridge->InvokeCallback(R"({"callbackId":")" + *kept + R"(","data":"b"})");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"once:a", "kept:b", "kept:b"}));
  EXPECT_TRUE(bridge->UnregisterCallback(kept));
  EXPECT_FALSE(bridge->UnregisterCallback(kept));
  EXPECT_FALSE(bridge->UnregisterCallback(std::nullopt));
}

TEST_F(PluginCallbackBridgeTest, ObjectDataComesAsADictionaryAndErrorsAreSeen) {
  std::optional<PluginCallbackResult> received;
  auto id = bridge->RegisterPluginCallback([&](const PluginCallbackResult& r) { received = r; }, false);
  bridge->InvokeCallback(R"({"callbackId":")" + *id + R"(","data":{"adId":"x1","n":2},"error":"denied"})");
  ASSERT_TRUE(received.has_value());
  // Data() holds string payloads; an object leaves it empty and appears in the dictionary instead.
  // The callback runs even though the message carries an error.
  EXPECT_EQ(received->Data(), std::nullopt);
  ASSERT_TRUE(received->DataAsDictionary());
  EXPECT_EQ(*received->DataAsDictionary()->Find("adId")->AsString(), "x1");
  EXPECT_TRUE(received->HasError());
  EXPECT_EQ(received->ErrorAsString(), "denied");
}

TEST_F(PluginCallbackBridgeTest, MalformedMessagesChangeNothing) {
  int fired = 0;
  auto id = bridge->RegisterPluginCallback([&](const PluginCallbackResult&) { ++fired; }, false);
  // The cases are empty text, text that is not JSON, an array at the root, a missing id, an id
  // given as a number, and a message cut short.
  for (const char* message : {"", "not json", "[1,2]", R"({"data":"x"})", R"({"callbackId":7})", "{\"callbackId\":"}) {
    SCOPED_TRACE(message);
    bridge->InvokeCallback(message);
  }
  EXPECT_EQ(fired, 0);
  // A one-shot callback is removed when it fires, so being able to unregister it here shows the
  // table was left untouched.
  EXPECT_TRUE(bridge->UnregisterCallback(id));
}

TEST_F(PluginCallbackBridgeTest, CallbacksMayRegisterWhileRunning) {
  std::optional<std::string> inner;
  auto outer = bridge->RegisterPluginCallback(
      [&](const PluginCallbackResult&) {
        // This changes the callback table while InvokeCallback is still at work on the outer
        // entry. Unregistering the inner one below proves that it outlived the removal of the
        // outer one.
        inner = bridge->RegisterPluginCallback([](const PluginCallbackResult&) {}, false);
      },
      false);
  bridge->InvokeCallback(R"({"callbackId":")" + *outer + R"("})");
  EXPECT_TRUE(inner.has_value());
  EXPECT_TRUE(bridge->UnregisterCallback(inner));
}

TEST_F(PluginCallbackBridgeTest, TheInstanceLivesOnAHiddenNamedObject) {
  EXPECT_EQ(PluginCallbackBridge::Instance(), bridge);
  EXPECT_EQ(bridge->GetGameObject()->Name(), "PluginCallbackBridge");
  PluginCallbackResult result("3", Qavix::Core::Json::JsonValue("d"), Qavix::Core::Json::JsonValue());
  // A missing error is written as null and not left out, whereas a result with an empty id gives
  // an empty string and no JSON at all.
  EXPECT_EQ(result.AsJsonString(), R"({"callbackId":"3","data":"d","error":null})");
  PluginCallbackResult empty("", Qavix::Core::Json::JsonValue("d"), Qavix::Core::Json::JsonValue());
  EXPECT_EQ(empty.AsJsonString(), "");
}

}  // namespace
