/*
 * Holds the shared steps that Serve puts around an operation's handler: the body is parsed, the
 * envelope started and the version checked before it, and the reply's records are filled after it
 * by the sources registered for their types. SeedAccount runs the registered seeds in order.
 */
#include "devserver/api/operation.h"

#include "devserver/player/profile.h"

namespace devserver {

LanguageId Call::language() {
  return player ? ToLanguage(Get<Profile>().Config(ConfigTypeId::Language)) : LanguageId::English;
}

void SeedAccount(Call& call) {
  std::vector<const Seed*> seeds = Registered<Seed>();
  // Stable, so seeds of equal order stay as the registry gave them; kFoundation, -1, goes before
  // the default 0.
  std::ranges::stable_sort(seeds, {}, &Seed::order);
  for (const Seed* seed : seeds) seed->plant(call);
}

void FillRecord(Call& call, const std::type_info& type, void* record) {
  if (!call.player || call.keptRecords.contains(record)) return;
  for (const RecordSource* source : Registered<RecordSource>()) {
    // No break here: several sources may each fill part of one record.
    if (*source->type == type) source->fill(call, record);
  }
}

void StartEnvelope(const Call& call, AppStatus status, Api::ApiResponseBase& reply) {
  reply.api_status.api_status = ToInt(status);
  reply.server_time = {.base_time = call.now.ToString(),
                       .full_time = call.now.ToString(),
                       .login_base_time = StartOfGameDay(call.now).AddDays(1).ToString()};
  reply.cdn_version = call.world.version;
}

void ReadBody(std::string_view json, Value body) {
  try {
    ReadJson(json, body);
  } catch (const JsonError&) {
    throw BadBody("the body is not this operation's JSON");
  }
}

void CheckVersion(const Call& call, const Api::Base::PostBase& body, Api::ApiResponseBase& reply) {
  if (body.cdn_version.empty() || body.cdn_version == call.world.version) return;
  reply.api_status.api_status = ToInt(AppStatus::MetaMismatch);
}

}  // namespace devserver
