#include "options/user/change_list.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/scene/scene_manager.h"
#include "data/characters/character_manager.h"
#include "data/store_support.h"
#include "net/api/character.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option::User {
namespace {

/// New ones seen are told this long after the last, so a run of taps makes one request.
constexpr double kSelectDelaySeconds = 1;
/// The band below the view in which cells are made before they scroll in.
constexpr float kLazyBottom = 100;

using RowList = std::vector<Shared<ChangeListBase::Row>>;

RowList OwnedOrNot(const Array<Shared<ChangeListBase::Row>>& rows, bool owned) {
  RowList kept;
  for (const auto& row : rows) {
    if (row && (row->is_get != 0) == owned) kept.push_back(row);
  }
  return kept;
}

RowList LastListedFirst(RowList rows) {
  std::ranges::stable_sort(rows, std::greater<>(), &ChangeListBase::Row::sort_no);
  return rows;
}

}  // namespace

COMPONENT(Option::User::UserIconChangeList)
COMPONENT(Option::User::AllIconChangeList)
COMPONENT(Option::User::UserFrameChangeList)

void ChangeListBase::Awake() {
  UIBase::Awake();
  SetText(textNone, Localize::LocalizeManager::Get("OPTION_ICON_NONE"));
  if (iconPrefab) {
    iconPrefab->gameObject()->SetActive(false);
    pool = OrbisUtil::ObjectPool<ChangeItemBase>(iconPrefab->gameObject());
  }
  if (scrollRect)
    lazyScrollController = New<::UI::LazyScrollController>(scrollRect, 0, kLazyBottom, true);
}

void ChangeListBase::OnEnable() {
  UIBase::OnEnable();
  RemoveAll();
  StartCoroutine(AddItemsNextFrame());
}

void ChangeListBase::OnDisable() {
  SelectCollection(removeNews);
  UIBase::OnDisable();
}

void ChangeListBase::OnDestroy() {
  if (lazyScrollController) lazyScrollController->Dispose();
  lazyScrollController = nullptr;
  UIBase::OnDestroy();
}

void ChangeListBase::Update() {
  if (!removeNews.empty() && Time::realtimeSinceStartup() - selectTime > kSelectDelaySeconds) {
    SelectCollection(removeNews);
  }
}

Step ChangeListBase::AddItemsNextFrame() {
  const Ref<ChangeListBase> self = this;
  co_await NextFrame();
  if (self) AddItems();
}

void ChangeListBase::SelectCollection(std::vector<int>& ids) {
  if (ids.empty()) return;
  const auto request = New<Network::Api::CharacterSelectCollection>();
  auto& rows = request->post_data.collection;
  for (const int id : ids) rows->push_back({.id = id});
  ids.clear();
  request->Send(Network::QueueType::Less);
}

void ChangeListBase::RemoveAll() {
  if (lazyScrollController) lazyScrollController->SetItem({});
  for (const Ref<ChangeItemBase>& item : items) pool.Return(item);
  items.clear();
  pool.Clear();
}

Ref<Transform> ChangeListBase::Content() const {
  return scrollRect && scrollRect->content ? Ref<Transform>(scrollRect->content) : transform();
}

Vec3 ChangeListBase::GetPos(int index) const {
  if (!gridLayoutGroup) return {};
  const Vec2 cell = gridLayoutGroup->cellSize;
  const Vec2 spacing = gridLayoutGroup->spacing;
  const Padding& padding = gridLayoutGroup->padding;
  const float x = cell.x / 2 + padding.left + (cell.x + spacing.x) * (index % kColumns);
  const float y = -(cell.y / 2 + padding.top + (cell.y + spacing.y) * (index / kColumns));
  const float shift = scrollRect && scrollRect->content ? scrollRect->content->rect().width / 2 : 0;
  return {x - shift, y, 0};
}

Vec2 ChangeListBase::CellPitch() const {
  const Vec2 size = iconPrefab ? iconPrefab->transform()->rect().size() : Vec2{};
  return gridLayoutGroup ? size + gridLayoutGroup->spacing : size;
}

// Starts from an empty list, so that a second call, as a dialog's opening and its list's enabling
// may make in one frame, lists each row once.
void ChangeListBase::AddItems() {
  RemoveAll();
  SetActive(textNone, true);
  const auto reply = Network::ResponseCache::Get<Network::Api::UserGetIconList>();
  if (!iconPrefab || !reply || !reply->icon) return;
  const Vec2 pitch = CellPitch();
  const float halfCell = gridLayoutGroup ? gridLayoutGroup->cellSize.y / 2 : 0;
  Array<Shared<::UI::LazyScrollItem>> placed;
  for (const Shared<Row>& row : Rows(*reply->icon)) {
    // One not owned is listed only while there is a way to get it.
    const bool unobtainable = row->is_get == 0 && row->is_set == 0 && reply->target_access &&
                              !reply->target_access->Exist(row->id);
    if (unobtainable || IsIgnore(row->id)) continue;
    auto item = MakeShared<::UI::LazyScrollItem>();
    // The scroll controller tests an entry's span down from its top edge; the cell itself is
    // placed by its centre.
    const Vec3 at = GetPos(placed.size());
    item->pos = {at.x, at.y + halfCell, 0};
    item->size = pitch;
    item->onEnter = {this, [this, row, at](Vec3) -> Ref<Component> { return AddItem(row, at); }};
    item->onExit = {this, [this](Ref<Component> view) {
                      const Ref<ChangeItemBase> cell = view.As<ChangeItemBase>();
                      std::erase(items, cell);
                      pool.Return(cell);
                    }};
    placed.Add(std::move(item));
  }
  if (scrollRect && gridLayoutGroup && scrollRect->content) {
    // Every row but the first counts a pitch; the first is left to the padding below, so a grid
    // shows its last row whole only while twice its bottom padding and a spacing make a cell.
    const int rowsBelowFirst = (static_cast<int>(placed.size()) - 1) / kColumns;
    const Padding& padding = gridLayoutGroup->padding;
    scrollRect->content->SetHeight(pitch.y * static_cast<float>(rowsBelowFirst) + padding.top +
                                   2 * padding.bottom + gridLayoutGroup->spacing.y);
    scrollRect->SetVerticalNormalizedPosition(1);
  }
  if (lazyScrollController) {
    lazyScrollController->SetItem(std::move(placed));
    lazyScrollController->OnScrollValueChanged({0, 0});
  }
  SetActive(textNone, items.empty());
}

Ref<ChangeItemBase> ChangeListBase::AddItem(const Shared<Row>& row, Vec3 position) {
  // One shown while it is worn is seen as well.
  if (row->is_set != 0 && row->is_new != 0) MarkSeen(*row);
  const Ref<ChangeItemBase> item = pool.Get(Content());
  item->gameObject()->name = fmt::format("Item{}", row->id);
  item->gameObject()->SetActive(true);
  item->Init(row, CurrentCollectionId);
  item->transform()->anchoredPosition = {position.x, position.y};
  item->OnChange = {this, &ChangeListBase::OnTap};
  items.push_back(item);
  return item;
}

void ChangeListBase::MarkSeen(Row& row) {
  removeNews.push_back(row.id);
  selectTime = Time::realtimeSinceStartup();
  row.is_new = 0;
}

void ChangeListBase::OnTap(const Shared<Row>& row) {
  if (row->is_get == 0) {
    OnTapMissing(row);
    return;
  }
  if (row->id != CurrentCollectionId) {
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
    if (OnChange) OnChange(row->id);
  }
  if (row->is_new != 0) MarkSeen(*row);
  for (const Ref<ChangeItemBase>& item : items) {
    if (item->CollectionId() == row->id) {
      item->SetNew(false);
    } else {
      item->Set(false);
    }
  }
}

// The choice stays where it was. The way to get the icon may lead to another app, which hides
// this list: the dialog's step runs on the scene manager, and ends when the dialog goes.
void ChangeListBase::OnTapMissing(const Shared<Row>& row) {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  for (const Ref<ChangeItemBase>& item : items) {
    if (item->CollectionId() == row->id) item->Set(false);
    if (item->CollectionId() == CurrentCollectionId) item->Set(true);
  }
  const auto reply = Network::ResponseCache::Get<Network::Api::UserGetIconList>();
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(
      TAVRO::Modal::ModalManager::OpenHowToGetReward(row->id,
                                                     reply ? reply->target_access : nullptr,
                                                     transModalParent, false, modalSortingOrder));
}

void UserIconChangeList::Init() {
  currentFilterType = IconFilterType::All;
  SetSortButtonText();
}

void UserIconChangeList::OnEnable() {
  SetSortButtonText();
  ChangeListBase::OnEnable();
  if (buttonSortFilter) {
    buttonSortFilter->SetButtonListener({this, [this] { StartCoroutine(OnFilter()); }}, false);
  }
}

Step UserIconChangeList::OnFilter() {
  const Ref<UserIconChangeList> self = this;
  if (!modalSortIconChangePrefab) co_return;
  const Ref<Modal::ModalIconChangeFilter> dialog =
      Instantiate(Ref<Modal::ModalIconChangeFilter>(modalSortIconChangePrefab));
  if (!dialog) co_return;
  dialog->OnFilterChange = {this, [this](IconFilterType type) {
                              currentFilterType = type;
                              SetSortButtonText();
                              RemoveAll();
                              AddItems();
                            }};
  co_await dialog->Open(currentFilterType);
  while (self && dialog) co_await NextFrame();
}

void UserIconChangeList::SetSortButtonText() {
  if (!buttonSortFilter) return;
  const int index = Modal::ModalIconChangeFilter::GetIconIndex(currentFilterType);
  std::string text =
      index >= 0 ? Localize::LocalizeManager::Get(fmt::format("OPTION_FILTER_TYPE{}", index)) : "";
  if (text.empty()) text = Localize::LocalizeManager::Get("OPTION_FILTER_PLURAL");
  SetText(buttonSortFilter->Text(), std::move(text));
}

// The first seven characters have the low bits; a later one has its own bit only while the
// player has met them; anyone else, and no one, is `Other`.
bool UserIconChangeList::IsIgnore(int collectionId) const {
  if (currentFilterType == IconFilterType::All) return false;
  const auto icon = Data::CurrentMaster().GetMasterIcon(collectionId);
  if (!icon) return true;
  const int chara = icon->character_id;
  constexpr int kFirstCast = 7;
  int bit = ToInt(IconFilterType::Other);
  if (chara >= 1 && chara <= kFirstCast) {
    bit = 1 << (chara - 1);
  } else if (TAVRO::Data::CharacterManager::GetById(chara)) {
    bit = 1 << chara;
  }
  return (ToInt(currentFilterType) & bit) == 0;
}

std::vector<Shared<ChangeListBase::Row>> UserIconChangeList::OwnedNewestFirst(
    const Network::Response::Icon& icons) {
  RowList rows = OwnedOrNot(icons.list, true);
  // Whole seconds: icons obtained in the same second keep the order they came in.
  std::ranges::stable_sort(rows, std::greater<>(), [](const Shared<Row>& row) {
    return row->GetDatetime().ToUnixSeconds();
  });
  return rows;
}

std::vector<Shared<ChangeListBase::Row>> UserIconChangeList::Rows(
    const Network::Response::Icon& icons) const {
  return OwnedNewestFirst(icons);
}

std::vector<Shared<ChangeListBase::Row>> AllIconChangeList::Rows(
    const Network::Response::Icon& icons) const {
  RowList rows = OwnedNewestFirst(icons);
  std::ranges::move(LastListedFirst(OwnedOrNot(icons.list, false)), std::back_inserter(rows));
  return rows;
}

std::vector<Shared<ChangeListBase::Row>> UserFrameChangeList::Rows(
    const Network::Response::Icon& icons) const {
  return LastListedFirst(OwnedOrNot(icons.frame, true));
}

}  // namespace TAVRO::Option::User
