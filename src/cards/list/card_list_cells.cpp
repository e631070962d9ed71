/*
 * Fills and empties the cells that the card list reuses while it scrolls. Init first clears what
 * the last entry left, then sets the picture, the name and the tap; ViewType follows with the
 * detail that suits the sort key, and ResetData empties the cell when it leaves the view. ItemSize
 * measures once and keeps the result, which lets the list compute positions from a single template
 * cell.
 */
#include "cards/list/card_list_cells.h"

#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneContacts {
namespace {

constexpr float kNearlyZero = 1e-10f;
constexpr int kSortGet = 3;
constexpr int kSortParam = 4;
constexpr int kSortTree = 5;
constexpr int kSortCount = 7;

// Compares the squared length, so 1e-10 stands for a length of 0.00001. A size that small counts
// as not measured yet, and ItemSize tries again on its next call.
bool IsUnset(Vec2 size) { return size.x * size.x + size.y * size.y < kNearlyZero; }

// One line of the name box, with nothing after the ellipsis.
std::string OneLine(const std::string& name, const Ref<Text>& label) {
  if (!label) return name;
  return Common::MessageUtility::GetEllipsis(name, label, label->transform()->rect().size(), 1,
                                             false);
}

}  // namespace

COMPONENT(CardListCardIcon)
COMPONENT(FragmentIcon)

Vec2 CardListCardIcon::ItemSize() {
  if (IsUnset(_itemSize)) _itemSize = transform()->rect().size();
  return _itemSize;
}

void CardListCardIcon::SetName(const std::string& name) {
  SetText(cardName, OneLine(name, cardName));
}

void CardListCardIcon::Init(Action<> clickAction, const Shared<Data::CharaCardData>& data) {
  // Has to come before the new id is stored, because ResetData cancels the load that belongs to
  // the old cardID.
  ResetData();
  cardID = data->row().card_id;
  card_s->Init(data->charaCard, -1, nullptr, nullptr, nullptr, false, nullptr, {}, 0, cardID);
  SetName(data->master().card_name);
  SetButtonListener(btn, std::move(clickAction));
  SetActive(card_s, true);
  SetActive(cardName, true);
}

void CardListCardIcon::Init(Action<> clickAction, const Shared<Data::MemoryCardData>& data) {
  ResetData();
  cardID = data->row().card_id;
  card_s->Init(data->memoryCard, -1, nullptr, nullptr, nullptr, false, nullptr, {}, 0, cardID);
  SetName(data->master().card_name);
  SetButtonListener(btn, std::move(clickAction));
  SetActive(card_s, true);
  SetActive(cardName, true);
}

// The level shows unless the sort is by date, power or tree progress.
void CardListCardIcon::ViewType(int sortId) {
  // Ids run from 0 to 6; any other id leaves the cell's view as it was.
  if (sortId < 0 || sortId >= kSortCount) return;
  const bool get = sortId == kSortGet;
  const bool param = sortId == kSortParam;
  const bool tree = sortId == kSortTree;
  // Id 4 turns on param alone, while id 0 matches none of the three and so turns on the level.
  card_s->ViewSetting(true, true, true, false, !get && !param && !tree, param, get, tree, false,
                      false, true);
}

void CardListCardIcon::ResetData() {
  SetActive(card_s, false);
  SetActive(cardName, false);
  if (cardID > 0) Common::Card::CardLoader::Cancel(cardID);
  card_s->ResetImage();
  SetText(cardName, "");
}

Vec2 FragmentIcon::ItemSize() {
  if (IsUnset(_itemSize) && btn) {
    // The button's rect gives the size here, not the cell's own. The button's offset is stored in
    // the same pass, which is why shift() calls ItemSize first.
    _itemSize = btn->transform()->rect().size();
    _shift = btn->transform()->anchoredPosition.y;
  }
  return _itemSize;
}

float FragmentIcon::shift() {
  ItemSize();
  return _shift;
}

void FragmentIcon::Init(Action<> clickAction, const Shared<Data::CardFragmentData>& data) {
  ResetData();
  const auto& master = data->master_fragment();
  cardID = master->card_id;
  card->Init(master->item_id, nullptr, nullptr, nullptr, -1, -1, -1, false, false, {}, false, true);
  SetText(cardName, OneLine(data->fragment_name(), cardName));
  // A missing record means that none are held, so the count reads 0 of the number needed.
  const int held = data->fragment ? data->fragment->have_num : 0;
  SetText(NumText, std::to_string(held) + "/" + std::to_string(master->need_num));
  if (slider) {
    // The maximum goes in first, so that the held count is set against this fragment's range and
    // not that of the cell's previous entry.
    slider->maxValue = static_cast<float>(master->need_num);
    slider->SetValueWithoutNotify(static_cast<float>(held));
  }
  SetButtonListener(btn, std::move(clickAction));
  // The same test as IsComposable in the list: 30 held of 30 needed lights the badge, 29 does not.
  SetActive(badge, held >= master->need_num);
  SetActive(card, true);
  SetActive(NumText, true);
  SetActive(cardName, true);
}

void FragmentIcon::ViewType(int sortId) {
  if (sortId < 0 || sortId >= kSortCount) return;
  card->ViewSetting(true, true, sortId == kSortParam, sortId == kSortGet, -1, -1, -1, false, false,
                    true);
}

void FragmentIcon::ResetData() {
  SetActive(card, false);
  SetActive(cardName, false);
  SetActive(NumText, false);
  if (cardID > 0) Common::Card::CardLoader::Cancel(cardID);
  card->ResetImage();
  SetText(cardName, "");
}

}  // namespace TAVRO::SceneContacts
