// The master data, by the content server's GET and by the game server's POST alike.
#include "devserver/api/operation.h"
#include "net/api/meta.h"

namespace devserver {
namespace {

/// Open to anyone, and never a mismatch: the client asks for these before it has a session, and
/// while it loads the very version that a mismatch would ask it to load.
template <class Request>
void GetMasterData(CallOf<Request>& call) {
  Response::MasterTables& tables = call.reply;
  tables = call.world.Master(ToLanguage(call.body.language_id));
}
REGISTER(Operation, Serve<GetMasterData<Api::CdnGetData>>(Access::Anyone))
REGISTER(Operation, Serve<GetMasterData<Api::MetaGetData>>(Access::Anyone))

}  // namespace
}  // namespace devserver
