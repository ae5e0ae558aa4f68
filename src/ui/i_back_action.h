#pragma once
// What a panel does when the phone's back key reaches it.
//
//   class MyPanel : public engine::Component, public IBackAction {
//     void OnBackAction() override { Close(); }
//   };
//   BackManager::instance()->RegisterObject(this);   // when it opens; UnregisterObject on close
//
// Implement it on a component: the back stack drops targets whose component has been destroyed.
class IBackAction {
 public:
  virtual ~IBackAction() = default;
  virtual void OnBackAction() = 0;
};
