/*
 * Lends out agents from one pool per agent class and configures each before handing it over.
 */
#include "economy/doobering/doobering_agent_factory.h"

namespace hollin {

DooberingAgentFactory::~DooberingAgentFactory() {
  Dispose();
}

IDooberingAgent& DooberingAgentFactory::Spawn(const IDooberingAgentConfig& config) {
  const DooberingAgentType kind = config.AgentType();
  auto& pool = agentPools_[kind.type];
  if (!pool) pool = kind.makePool();
  IDooberingAgent& agent = pool->Spawn();
  agent.Configure(config);
  return agent;
}

void DooberingAgentFactory::Despawn(IDooberingAgent& agent) {
  // typeid of a reference gives the agent's real class, the same key that Of stored for its
  // config's kind.
  auto found = agentPools_.find(typeid(agent));
  if (found != agentPools_.end()) found->second->Despawn(agent);
}

void DooberingAgentFactory::Dispose() {
  for (auto& [kind, pool] : agentPools_) pool->Dispose();
  agentPools_.clear();
}

}  // namespace hollin
