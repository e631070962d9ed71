/*
 * Shows the prizes of one box as a lazily built scroll list, with a panel below for picking the
 * box and reading its draw count. CreateContents settles which box gacha is shown, hooks the
 * panel's picker to AddItems, fills the list and starts FixPosX. AddItems turns each prize into a
 * list item with a fixed position, and the item's callbacks take a row from the pool on entering
 * and return it on leaving. Both the list and FixPosX rely on GetPos for placement.
 */
#include "events/reward/box_gacha_ui.h"

#include "content/localize/localize_manager.h"
#include "gacha/entry.h"
#include "net/master/master_box_gacha.h"

namespace TAVRO::SceneQuest::UI::Event::BoxGacha {

COMPONENT(BoxGachaBottom)
COMPONENT(BoxGachaUI)

namespace {

using Localize::LocalizeManager;

constexpr float kScrollTop = 1;

}  // namespace

void BoxGachaBottom::Awake() {
  UIBase::Awake();
  SetText(textTotalExecutionTitle.get(),
          LocalizeManager::Get("REWARD_CONFIRM_MODAL_BOXGACHA_EXECUTION_TITLE"));
}

// The picker's callback holds the shared data, so the row stays alive as long as the callback
// does. The count is refreshed before OnSelectBox passes the pick on.
void BoxGachaBottom::Init(Shared<BoxList> data, int boxId) {
  SceneBoxGacha::InitBoxPicker(boxSelect.get(), data, boxId, {this, [this, data](int id) {
                                                                SetExecution(data, id);
                                                                if (OnSelectBox) OnSelectBox(id);
                                                              }});
  SetExecution(data, boxId);
}

void BoxGachaBottom::SetExecution(const Shared<BoxList>& data, int boxId) {
  int drawn = 0;
  int total = 0;
  // Without data or without such a box both numbers stay 0, and the text is still written.
  if (data && data->GetBox(boxId)) data->GetBoxExecutionCount(boxId, drawn, total);
  SetText(textTotalExecutionNum.get(),
          FormatList(LocalizeManager::Get("REWARD_CONFIRM_MODAL_BOXGACHA_EXECUTION_NUM"),
                     {drawn, total}));
}

void BoxGachaUI::Awake() {
  UIBase::Awake();
  SetActive(boxGachaInfoPrefab, false);
  if (scrollRect) lazyScrollController = New<::UI::LazyScrollController>(scrollRect, 0, 0, true);
  pool = OrbisUtil::ObjectPool<Transform>(boxGachaInfoPrefab);
}

void BoxGachaUI::OnDestroy() {
  // The coroutine goes first because it walks the list's items and content. The list goes before
  // the pool because its items' exit callbacks return rows to that pool.
  coFix.Stop();
  if (lazyScrollController) lazyScrollController->Dispose();
  pool.Dispose();
  UIBase::OnDestroy();
}

Shared<BoxGachaUI::BoxList> BoxGachaUI::ShownRow() const {
  const auto& record = boxGachaData ? boxGachaData->Data : nullptr;
  return record ? record->GetData(currentBoxGachaId) : nullptr;
}

void BoxGachaUI::CreateContents(Shared<Data::BoxGachaData> data, int boxGachaId) {
  boxGachaData = std::move(data);
  currentBoxGachaId = boxGachaId;
  const auto& record = boxGachaData ? boxGachaData->Data : nullptr;
  if (!record) return;
  if (!record->GetData(currentBoxGachaId) && !record->list.IsNull() && !record->list.empty() &&
      record->list[0])
    currentBoxGachaId = record->list[0]->box_gacha_id;
  const Shared<BoxList> row = ShownRow();
  if (!row) return;
  if (boxGachaBottom) {
    // Later picks arrive through this handler, while the first box is filled by the direct call
    // below.
    boxGachaBottom->OnSelectBox = {this, &BoxGachaUI::AddItems};
    boxGachaBottom->Init(row, row->box_id);
  }
  AddItems(row->box_id);
  coFix.Stop();
  coFix = StartCoroutine(FixPosX());
}

float BoxGachaUI::RowHeight() const { return boxGachaInfoPrefab->transform()->rect().height; }

// Clears the old rows before looking the box up, so an unknown box id leaves an empty list.
void BoxGachaUI::AddItems(int boxId) {
  if (!scrollRect || !scrollRect->content) return;
  RemoveAll();
  const Shared<BoxList> row = ShownRow();
  const auto box = row ? row->GetBox(boxId) : nullptr;
  if (!box || box->reward.IsNull()) return;
  const auto master = row->Master();
  const float spacing = verticalLayoutGroup ? verticalLayoutGroup->spacing : 0;
  const Vec2 size{boxGachaInfoPrefab->transform()->rect().width, RowHeight() + spacing};
  Array<Shared<::UI::LazyScrollItem>> items;
  for (int i = 0; i < static_cast<int>(box->reward.size()); ++i) {
    // A null reward still gets an item, which keeps index, position and total height in step.
    const auto reward = box->reward[static_cast<size_t>(i)];
    const auto masterReward = reward && master ? master->GetReward(reward->reward_id) : nullptr;
    auto item = MakeShared<::UI::LazyScrollItem>();
    const Vec3 centre = GetPos(i);
    // The lazy list places an entry by its top edge; the row itself by its centre.
    item->pos = {centre.x, centre.y + RowHeight() / 2, 0};
    item->size = size;
    item->onEnter = {this, [this, reward, masterReward, centre](Vec3) -> Ref<Component> {
                       const auto view = pool.Get(scrollRect->content);
                       view->anchoredPosition = {centre.x, centre.y};
                       if (reward)
                         SceneBoxGacha::InitPrizeRow(view->gameObject(), *reward,
                                                     masterReward.get());
                       return view;
                     }};
    item->onExit = {this, [this](Ref<Component> view) { pool.Return(view.As<Transform>()); }};
    items.Add(std::move(item));
  }
  lazyScrollController->SetItem(std::move(items));
  const int n = static_cast<int>(box->reward.size());
  if (verticalLayoutGroup && n > 0) {
    const auto& padding = verticalLayoutGroup->padding;
    // Three rows of height 100 with spacing 10 and padding 20 above and below need 300 + 40 + 20 =
    // 360.
    const float height = static_cast<float>(n) * RowHeight() + padding.top + padding.bottom +
                         spacing * static_cast<float>(n - 1);
    // The content stretches with the viewport: its size is what it has beyond it.
    const Ref<Transform> content = scrollRect->content;
    content->sizeDelta.y = height - scrollRect->viewRect()->rect().height;
  }
  scrollRect->SetVerticalNormalizedPosition(kScrollTop);
  lazyScrollController->OnScrollValueChanged({0, 0});
}

// Gives the centre of a row, with y falling below the content's top. For height 100, spacing 10,
// top padding 20 and index 2, y is -50 - 200 - 40 = -290, so the item's top edge in AddItems is
// -240.
Vec3 BoxGachaUI::GetPos(int index) const {
  const float h = RowHeight();
  const auto i = static_cast<float>(index);
  float y = -h / 2 - h * i;
  float x = 0;
  if (verticalLayoutGroup) {
    x = verticalLayoutGroup->transform()->rect().width / 2;
    y -= verticalLayoutGroup->spacing * i + verticalLayoutGroup->padding.top;
  }
  return {x, y, 0};
}

// Polls each frame until the layout's width differs from the one seen at the start, then recentres
// the rows and items already there. If the width never changes, it waits until coFix is stopped.
Step BoxGachaUI::FixPosX() {
  if (!verticalLayoutGroup) co_return;
  const float width = verticalLayoutGroup->transform()->rect().width;
  while (verticalLayoutGroup->transform()->rect().width == width) co_await NextFrame();
  const float x = GetPos(0).x;
  const Ref<Transform> content = scrollRect->content;
  for (int i = 0; i < content->childCount(); ++i) content->GetChild(i)->anchoredPosition.x = x;
  for (const auto& item : lazyScrollController->Items()) item->pos.x = x;
}

void BoxGachaUI::RemoveAll() {
  if (lazyScrollController) lazyScrollController->SetItem({});
  pool.Clear();
}

}  // namespace TAVRO::SceneQuest::UI::Event::BoxGacha
