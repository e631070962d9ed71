// The sales: the time-limited ones in the home's and the quest map's replies, and the surprise
// offers attached, each on its own occasion, to the replies that carry them. Both only with
// TAVRO_OFFER_SALES set, so that an ordinary session meets no offer it did not ask for.
#include <cstdlib>

#include "devserver/api/operation.h"
#include "devserver/operations/sales.h"
#include "net/api/notice.h"
#include "net/master/master_sale.h"

namespace devserver {
namespace {

using MasterSaleRow = Response::MasterSale::List;

/// Hours a time-limited sale stays open, counted from each look.
constexpr int kSaleHours = 48;

/// What the player has seen of the sales.
struct SalesSeen {
  static constexpr std::string_view kDocument = "sales";
  /// Time-limited sales whose pop-up has shown.
  std::vector<int> viewed;
  /// Surprise offers made already: each comes once.
  std::vector<int> offered;
  FIELDS(SalesSeen, viewed, offered)
};

bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

bool IsGuerilla(const MasterSaleRow& row) {
  const auto type = SaleType{row.sale_type};
  return type == SaleType::GuerillaLose || type == SaleType::GuerillaLvup ||
         type == SaleType::GuerillaAp || type == SaleType::GuerillaGacha;
}

}  // namespace

bool IsOfferingSales() {
  const char* offering = std::getenv("TAVRO_OFFER_SALES");
  return offering && *offering && std::string_view(offering) != "0";
}

bool IsAnnouncedByPopup(Call& call, int saleId) {
  return std::ranges::any_of(call.Table<Response::Popup::List>("popups"), [&](const auto& row) {
    return PopupType{row.type} == PopupType::Sale && row.target_id == saleId;
  });
}

namespace {

/// Whether the call gave occasion for a surprise offer of that kind. The occasions are noted by
/// the operations themselves: a battle lost or retired, a level reached, AP left below the part's
/// cost, a gacha drawn.
bool HasOccasion(const Call& call, SaleType type) {
  switch (type) {
    case SaleType::GuerillaLose:
    case SaleType::GuerillaLvup:
    case SaleType::GuerillaAp:
    case SaleType::GuerillaGacha:
      return call.saleOccasions.contains(type);
    case SaleType::Normal:
    case SaleType::Custom:
      return false;  // Offered by their time, never as a surprise.
  }
  return false;
}

void FillSales(Call& call, Response::Sale& record) {
  if (!IsOfferingSales()) return;
  const auto& seen = call.Get<SalesSeen>();
  for (const auto& master : call.master().master_sale.list) {
    if (!master || SaleType{master->sale_type} != SaleType::Normal) continue;
    record.list.Add(MakeShared<Response::Sale::List>(
        {.sale_id = master->sale_id,
         .background_image = master->sale_code,
         .close = Response::FormatServerDate(call.now + TimeSpan::FromHours(kSaleHours)),
         .is_popup =
             Contains(seen.viewed, master->sale_id) || IsAnnouncedByPopup(call, master->sale_id)
                 ? 0
                 : 1}));
  }
}
REGISTER(RecordSource, Supply<FillSales>())

// Each offer comes once, in the reply of the first call that gave occasion for its kind; each
// screen then takes its own kinds (the gacha the draw's, the battle's end the loss's and
// level-up's, the map the AP's).
void FillGuerillaSales(Call& call, Response::GuerillaSale& record) {
  if (!IsOfferingSales()) return;
  auto& seen = call.Get<SalesSeen>();
  for (const auto& master : call.master().master_sale.list) {
    if (!master || !HasOccasion(call, SaleType{master->sale_type}) ||
        Contains(seen.offered, master->sale_id))
      continue;
    record.list.Add(MakeShared<Response::GuerillaSale::List>({master->sale_id}));
    seen.offered.push_back(master->sale_id);
  }
}
REGISTER(RecordSource, Supply<FillGuerillaSales>())

void ViewSale(CallOf<Api::InfoViewSale>& call) {
  const auto& sales = call.master().master_sale.list;
  Require(std::ranges::any_of(sales,
                              [&](const auto& row) {
                                return row && row->sale_id == call.body.sale_id &&
                                       !IsGuerilla(*row);
                              }),
          "no such sale");
  auto& viewed = call.Get<SalesSeen>().viewed;
  if (!Contains(viewed, call.body.sale_id)) viewed.push_back(call.body.sale_id);
}
REGISTER(Operation, Serve<ViewSale>())

}  // namespace
}  // namespace devserver
