#pragma once
// Opens the game's page in the store of the running platform. The UI's store helper installs itself
// with Hook<IStorePageHook>::Set; until then no page opens.

namespace hollin {

class IStorePageHook {
 public:
  virtual ~IStorePageHook() = default;
  virtual void OpenStorePage() {}
};

}  // namespace hollin
