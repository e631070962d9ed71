#include "net/api/card.h"

#include "devserver/api/operation.h"
#include "devserver/player/cards.h"

namespace devserver {
namespace {

constexpr int kCardsPerPage = 100;

template <class Row>
Array<Row> PageOf(const Array<Row>& cards, int page) {
  Array<Row> rows;
  for (int i = (page - 1) * kCardsPerPage; i < std::min(page * kCardsPerPage, cards.size()); ++i) {
    rows.Add(cards[i]);
  }
  return rows;
}

void GetCards(CallOf<Api::CardGet>& call) {
  const auto& cards = call.Get<Cards>();
  const int page = call.body.page_no;
  const int pages =
      (std::max({cards.chara.size(), cards.memory.size(), 1}) - 1) / kCardsPerPage + 1;
  Require(page >= 1 && page <= pages, "no such page");
  call.reply.card_page->current = page;
  call.reply.card_page->max_page_no = pages;
  call.reply.chara_card->list = PageOf(cards.chara, page);
  call.reply.memory_card->list = PageOf(cards.memory, page);
  call.KeepAsIs(call.reply.chara_card, call.reply.memory_card);
}
REGISTER(Operation, Serve<GetCards>())

}  // namespace
}  // namespace devserver
