// The event icons of the home and the quick-launch bar: the sample world's, while they last; and
// the gachas whose free draws for a time the home's gacha icon announces.
#include "devserver/api/operation.h"
#include "net/enums/gacha.h"
#include "net/records/event.h"
#include "net/records/gacha.h"

namespace devserver {
namespace {

using Icon = Response::EventIcon::List;

void FillEventIcons(Call& call, Response::EventIcon& record) {
  for (const Icon& row : call.Table<Icon>("event_icons")) {
    if (row.close.empty() || ReadTime(row.close) > call.now) record.list.Add(MakeShared<Icon>(row));
  }
}

}  // namespace

REGISTER(RecordSource, Supply<FillEventIcons>())

namespace {

/// A row of sample/home/server/event_gachas.tsv.
struct EventGacha {
  int id = 0;
  int sort_no = 0;
  std::string free_close;
  FIELDS(EventGacha, id, sort_no, free_close)
};

void FillEventGachas(Call& call, Response::Gacha& record) {
  using Gacha = Response::Gacha::List::TypeGacha;
  auto offer = MakeShared<Response::Gacha::List>();
  for (const EventGacha& row : call.Table<EventGacha>("event_gachas")) {
    Gacha& gacha = RowFor(offer->type_gacha, &Gacha::id, row.id);
    gacha.sort_no = row.sort_no;
    gacha.is_display = 1;
    auto mode = MakeShared<Gacha::Mode>();
    mode->id = 1;
    mode->free_type = ToInt(TAVRO::Network::GachaFreeType::Count);
    mode->is_valid = ReadTime(row.free_close) > call.now;
    mode->close = row.free_close;
    // The player has seen the free draws announced.
    mode->is_view = 1;
    gacha.mode.Add(mode);
  }
  if (!offer->type_gacha.empty()) record.list.Add(offer);
}

}  // namespace

REGISTER(RecordSource, Supply<FillEventGachas>())

}  // namespace devserver
