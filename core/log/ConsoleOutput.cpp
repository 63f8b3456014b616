#include "core/log/ConsoleOutput.h"

#include "engine/platform/Debug.h"

#include <utility>

void WriteConsole(const std::string& text) {
  Engine::Debug::Log(text);
}

int SubscribeEngineErrors(std::function<void(const std::string& message, const std::string& stackTrace)> handler) {
  return Engine::Debug::AddHandler(
      [handler = std::move(handler)](Engine::LogType type, const std::string& message, const std::string& context) {
        // Plain lines, warnings and assertions stay out of the file; so do our own console echoes.
        if (type == Engine::LogType::Error || type == Engine::LogType::Exception) { handler(message, context); }
      });
}

void UnsubscribeEngineErrors(int id) {
  Engine::Debug::RemoveHandler(id);
}
