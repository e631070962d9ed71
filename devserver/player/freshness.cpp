#include "devserver/player/freshness.h"

#include "devserver/api/operation.h"
#include "devserver/player/session.h"

namespace devserver {
namespace {

void SeedFreshness(Call& call) { call.Get<Freshness>().untouched = true; }
REGISTER(Seed, SeedFreshness)

}  // namespace

void NotePlayersChanges(Call& call) {
  // Its first login gives an account its share of the sample: that is how it was made.
  if (call.accounts.IsCreated(call.player->id()) || call.onlyDescribesDevice) return;
  Freshness& freshness = call.Get<Freshness>();
  if (freshness.untouched &&
      call.player->HasChangesBesides({Session::kDocument, Freshness::kDocument})) {
    freshness.untouched = false;
  }
}

}  // namespace devserver
