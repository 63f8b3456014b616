#pragma once

#include <memory>

class ICustomizationOperations;
class OperationServices;

// Points customization and the daily missions at the operations root while its packages exist:
// the experiments of the last reply and the analytics catalogue. The loading cover and the toolbar
// notices are the screens' business: `screens` answers them (the game's builder supplies it; none
// shows no cover and closes every notice at once). When the root goes, both seams fall back to
// "no reply".
namespace CustomizationOperationsFeed {
void Install(OperationServices& root, std::shared_ptr<ICustomizationOperations> screens);
void Remove();
}  // namespace CustomizationOperationsFeed
