#include "devserver/player/teams.h"

#include "devserver/api/operation.h"
#include "devserver/player/cards.h"

namespace devserver {
namespace {

using TeamRow = Response::Team::List;

/// With `isFilled`, the first cards of `owned` in the slots; then empty ones.
template <class Rows>
Array<Shared<Response::IdRow>> Slots(const Rows& owned, bool isFilled) {
  Array<Shared<Response::IdRow>> slots;
  for (int slot = 0; slot < Teams::kSlots; ++slot) {
    const bool hasCard = isFilled && slot < static_cast<int>(owned.size());
    const int id = hasCard ? owned[slot]->card_id : 0;
    slots.Add(MakeShared<Response::IdRow>({id}));
  }
  return slots;
}

void FillTeam(Call& call, Response::Team& record) {
  record.list = call.Get<Teams>().list;
  record.max_no = static_cast<int>(record.list.size());
}
REGISTER(RecordSource, Supply<FillTeam>())

/// The life a team plays the rhythm game with.
constexpr int kTeamLife = 50;

/// Every team exists from the start; the first holds the cards of the first draw.
void SeedTeams(Call& call) {
  const Cards& cards = call.Get<Cards>();
  auto& teams = call.Get<Teams>().list;
  for (int no = 1; no <= Teams::kCount; ++no) {
    const auto team = MakeShared<TeamRow>({.no = no, .hp = kTeamLife});
    team->chara_id_list = Slots(cards.chara, no == 1);
    team->memory_id_list = Slots(cards.memory, no == 1);
    teams.Add(team);
  }
}
REGISTER(Seed, SeedTeams)

}  // namespace
}  // namespace devserver
