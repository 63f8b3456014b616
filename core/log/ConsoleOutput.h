#pragma once

#include <functional>
#include <string>

// The file log's two ties to the host: its console output, and the engine's error channel, whose
// errors and escaped exceptions become error lines.
void WriteConsole(const std::string& text);
// Returns an id for UnsubscribeEngineErrors.
int SubscribeEngineErrors(std::function<void(const std::string& message, const std::string& stackTrace)> handler);
void UnsubscribeEngineErrors(int id);
