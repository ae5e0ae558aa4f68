/*
 * Keeps a panel on the back stack while it is enabled, and lets a button trigger the same back
 * action.
 */
#include "ui/back_action_listener.h"

#include "ui/back_manager.h"

void BackActionListener::OnEnable() {
  if (BackManager* manager = BackManager::instance()) manager->RegisterObject(this);
}

void BackActionListener::OnDisable() {
  if (BackManager* manager = BackManager::Existing()) manager->UnregisterObject(this);
}

void BackActionCaller::CallBackAction() {
  if (BackManager* manager = BackManager::instance()) manager->InvokeBackAction();
}
