// The master data as the server sends it at login, and what the client builds from it before any
// screen asks: the quests' part codes, scenarios, stars and exits, the battle stages by part, the
// touch suggestions, and the bond levels in order.
#include "fuzz/fuzz_input.h"
#include "net/api/meta.h"

namespace {

using TAVRO::Network::Api::MetaGetData;

void Read(std::string_view input) {
  MetaGetData request;
  request.SetResponse(request.Reader()(input));
  request.CacheResponse();
  request.OnFinishSucceed();
}

}  // namespace

FUZZ_TARGET("master_data", Read)
