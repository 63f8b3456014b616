#pragma once

class OperationServices;

// Points customization and the daily missions at the operations root while its packages exist:
// the experiments of the last reply, the analytics catalogue and the shell's loading cover. When the
// root goes, both seams fall back to "no reply".
namespace CustomizationOperationsFeed {
void Install(OperationServices& root);
void Remove();
}  // namespace CustomizationOperationsFeed
