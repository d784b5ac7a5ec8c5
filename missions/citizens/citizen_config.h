#pragma once
// The townspeople who ask for daily missions and speak on the mission info screen: a citizen (id, name
// key, character template), the registries that list citizens and the list of mission description keys
// the generator draws from. Plain designer data, read through const pointers.

#include <string>
#include <vector>

#include "platform/engine/asset_refs.h"
#include "platform/engine/json_record.h"
#include "platform/engine/scriptable_object.h"

namespace hollin {

class ICitizenConfig {
 public:
  virtual ~ICitizenConfig() = default;
  virtual const std::string& Id() const = 0;
  // The name key; the generic townsperson's key when none is set.
  virtual const std::string& NameLoca() const = 0;
  virtual const platform::PrefabReference& CharacterTemplate() const = 0;
};

class CitizenConfig : public platform::ScriptableObject, public ICitizenConfig {
 public:
  static constexpr const char* CITIZEN_NAME_GENERIC_LOCA = "citizen_name_generic";

  const std::string& Id() const override { return id; }
  const std::string& NameLoca() const override;
  const platform::PrefabReference& CharacterTemplate() const override { return characterTemplate; }

  platform::PrefabReference characterTemplate;
  std::string id;
  std::string nameLoca;

  PLATFORM_RECORD(CitizenConfig, characterTemplate, id, nameLoca)
};

class ICitizenRegistryConfig {
 public:
  virtual ~ICitizenRegistryConfig() = default;
  // A new list: changing it leaves the registry as it is.
  virtual std::vector<const CitizenConfig*> Citizens() const = 0;
};

class CitizenRegistryConfig : public platform::ScriptableObject, public ICitizenRegistryConfig {
 public:
  std::vector<const CitizenConfig*> Citizens() const override;
  // The first citizen with the id; else the list's first citizen; null for an empty list.
  const CitizenConfig* GetById(const std::string& citizenId) const;

  std::vector<CitizenConfig*> citizens;

  PLATFORM_RECORD(CitizenRegistryConfig, citizens)
};

class ICitizenMissionDescriptionsConfig {
 public:
  virtual ~ICitizenMissionDescriptionsConfig() = default;
  virtual const std::vector<std::string>& CitizenDescriptions() const = 0;
};

class CitizenMissionDescriptionsConfig : public platform::ScriptableObject,
                                         public ICitizenMissionDescriptionsConfig {
 public:
  const std::vector<std::string>& CitizenDescriptions() const override { return citizenDescriptions; }

  // Localization keys of mission descriptions.
  std::vector<std::string> citizenDescriptions;

  PLATFORM_RECORD(CitizenMissionDescriptionsConfig, citizenDescriptions)
};

}  // namespace hollin
