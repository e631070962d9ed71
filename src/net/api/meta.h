#pragma once

#include "net/master/master_tables.h"
#include "net/request/request.h"

namespace TAVRO::Network::Api {

/// The master data from the game server, for when the content server fails.
struct MetaGetData : Request<MetaGetData> {
  struct MetaName {
    std::string name;
    FIELDS(MetaName, name)
  };
  struct PostData : PostBase {
    int language_id = 0;  // LanguageId
    std::vector<MetaName> meta_name;
    FIELDS(PostData, language_id, meta_name)
  };
  struct ResponseData : ApiResponseBase, Response::MasterTables {
    FIELDS_OF_BASES(ResponseData, ApiResponseBase, MasterTables)
  };
  OPERATION("meta/getData")

  void CacheResponse() override;
  void OnFinish(Network::Status status, int64_t responseCode) override;
  /// Follows every change of the current tables, whichever way they came.
  void OnFinishSucceed();

 protected:
  /// A mismatch would wait for the end of the master-data load that sent this very request, which
  /// waits for this one: neither would ever end.
  bool WaitsForMasterData() const override { return false; }
};

/// The master data from the content server.
struct CdnGetData : Request<CdnGetData> {
  struct PostData : PostBase {
    int language_id = 0;  // LanguageId
    FIELDS(PostData, language_id)
  };
  using ResponseData = MetaGetData::ResponseData;
  OPERATION("cdn/getData")

  std::string version;

  std::string GetQuery() const override;
  void CacheResponse() override;
  /// The reply may have lain in a cache for long, so its envelope is not applied.
  void OnFinish(Network::Status status, int64_t responseCode) override;
  void CdnToMetaResponse(MetaGetData::ResponseData& meta) const;
};

struct CdnSetCdnVersion : Request<CdnSetCdnVersion> {
  OPERATION("cdn/setCdnVersion")
};

}  // namespace TAVRO::Network::Api
