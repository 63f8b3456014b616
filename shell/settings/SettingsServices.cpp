/*
 * Looks up the operations root anew on each call and keeps no pointer, so callers see the managers
 * as soon as the root exists and must check for null each time.
 */
#include "shell/settings/SettingsServices.h"

#include "operations/IdentityManager.h"
#include "operations/OperationServices.h"

TosPpManager* SettingsServices::TosPp() {
  OperationServices* operations = OperationServices::MainOperationServices();
  return operations ? operations->TosPpManager() : nullptr;
}

GDPRManager* SettingsServices::Gdpr() {
  OperationServices* operations = OperationServices::MainOperationServices();
  return operations ? operations->GDPRManager() : nullptr;
}

VexoManager* SettingsServices::Vexo() {
  OperationServices* operations = OperationServices::MainOperationServices();
  return operations ? operations->VexoManager() : nullptr;
}

std::string SettingsServices::PlayerId() {
  OperationServices* operations = OperationServices::MainOperationServices();
  if (!operations) { return "0"; }
  const std::string& id = operations->IdentityManager().PlayerId();
  // An empty id also reads as "0"; the result is a copy.
  return id.empty() ? "0" : id;
}
