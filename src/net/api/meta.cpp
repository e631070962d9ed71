/*
 * Finishes the two ways of loading master data: both cache their tables on success, but only the
 * game server's reply goes through the common finish.
 */
#include "net/api/meta.h"

#include "data/characters/character_manager.h"
#include "engine/http/url.h"

namespace TAVRO::Network::Api {

void MetaGetData::CacheResponse() { response_data->Cache(); }

void MetaGetData::OnFinish(Network::Status status, int64_t responseCode) {
  Base::OnFinish(status, responseCode);
  if (status == Status::Success) OnFinishSucceed();
}

void MetaGetData::OnFinishSucceed() {
  response_data->master_ll.list.Sort([](auto& a, auto& b) { return a->ll < b->ll; });
  Data::CharacterManager::ResetMaster();
}

std::string CdnGetData::GetQuery() const {
  // The version is the server's text: escaped, a '&' or '#' in it cannot cut the query short.
  return fmt::format("?language_id={}&_v={}", post_data.language_id, EscapeUrl(version));
}

void CdnGetData::CacheResponse() { response_data->Cache(); }

// Sets the finish state by hand in place of Base::OnFinish. The tables are cached before Complete,
// so they are in place when it runs.
void CdnGetData::OnFinish(Network::Status status, int64_t responseCode) {
  Status = status;
  IsFinished = true;
  HttpResponseCode = responseCode;
  if (status == Status::Success) CacheResponse();
  Complete();
}

void CdnGetData::CdnToMetaResponse(MetaGetData::ResponseData& meta) const {
  // The cast limits the copy to the tables; meta keeps its own envelope.
  static_cast<Response::MasterTables&>(meta) = *response_data;
}

}  // namespace TAVRO::Network::Api
