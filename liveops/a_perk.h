#pragma once
// Base of the perk assets of the perk list: what every perk shows. A perk kind that does something
// when its banner button is pressed provides a ButtonAction; the base has none.

#include <string>

#include "platform/engine/asset_refs.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class IPerkButtonAction {
 public:
  virtual ~IPerkButtonAction() = default;
  virtual void Execute() = 0;
};

class APerk : public platform::ScriptableObject {
 public:
  const std::string& Id() const { return id; }
  const std::string& NameLoca() const { return nameLoca; }
  const std::string& DescLoca() const { return descLoca; }
  const platform::SpriteReference& Icon() const { return icon; }
  const platform::PrefabReference& BannerTemplate() const { return bannerTemplate; }
  // Null: pressing the banner does nothing.
  virtual IPerkButtonAction* ButtonAction() const { return nullptr; }

  std::string id;
  std::string nameLoca;
  std::string descLoca;
  platform::SpriteReference icon;
  platform::PrefabReference bannerTemplate;
};

}  // namespace hollin
