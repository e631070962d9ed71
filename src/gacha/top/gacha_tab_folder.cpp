/*
 * Fills a folder with one tab per re-run gacha and a few small icons, and opens, closes and
 * scrolls it. Init copies hidden templates into tabList and iconList; Cleanup destroys the copies.
 * Open and Close are coroutines that play the clip, switch the tab list and have the surrounding
 * column laid out again, after which SetDefaultScroll places the scroll. A tab's selection comes
 * back through SelectTab to the onSelect callback, while Select and AllOff drive the toggles from
 * outside.
 */
#include "gacha/top/gacha_tab_folder.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "data/events/event_data_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/home/app_icon_paths.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "gacha/gacha_coroutine_manager.h"
#include "gacha/top/tab_menu_view_controller.h"
#include "home/entry.h"

namespace TAVRO::Gacha::UI {
namespace {

constexpr std::string_view kBirthdayIcon = "Gacha/Gacha_Tab/Gacha_Tab_Birthday";
// Frames for which scroll inertia stays off after an opening, so leftover movement does not carry
// the list away while the layout changes.
constexpr int kFramesOpenSettles = 3;
/// Frames between an opening for a chosen tab and the choice: the column lays the list out first.
constexpr int kFramesBeforeSelect = 2;

/// The small picture of a re-run on the closed folder, beside the birthday's own: its event's, or
/// the events' common icon, from the server's pictures.
std::string IconPath(const Data::GachaData& data) {
  // An event whose path is empty falls through to the common icon, just as a gacha without an
  // event does.
  if (const auto event = Data::EventDataManager::GetByGachaID(data.GachaId())) {
    const std::string path = Home::EventIconTexPath(event->EventId());
    if (!path.empty()) return path;
  }
  return Home::AppIconPaths::GetTexPath(Home::AppIconPaths::TexType::TEX_EVENT, "");
}

Step Frames(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
}

}  // namespace

COMPONENT(GachaTabFolder)

void GachaTabFolder::Awake() {
  UIBase::Awake();
  SetText(tabNameText, Localize::LocalizeManager::Get("GACHA_REPRINT_TITLE"));
  if (animInOut) animInOut->SetAnimationName("Folder_Open", "Folder_Close");
}

void GachaTabFolder::Start() {
  UIBase::Start();
  // The template only serves to be copied; AddIcon switches each copy on itself.
  if (iconAppImage) iconAppImage->gameObject()->SetActive(false);
  SetButtonListener(openButton, {this, &GachaTabFolder::OnClick_Open}, false);
  SetButtonListener(closeButton, {this, &GachaTabFolder::OnClick_Close}, false);
}

// Adds to tabList and iconList without clearing them, so filling the folder again needs Cleanup
// first; otherwise the old tabs stay in front and the new indexes no longer match their positions.
void GachaTabFolder::Init(const Data::Rows<Data::GachaData>& gachas, Action<> open,
                          Action<> select) {
  // Passing true also finds parents that are inactive at this moment.
  scrollRect = gameObject()->GetComponentInParent<ScrollRect>(true);
  tabMenuViewController = gameObject()->GetComponentInParent<TabMenuViewController>(true);
  toggleTabCloneObj->gameObject()->SetActive(false);
  // An empty list returns here, leaving the free badge and both callbacks as they were.
  if (gachas.empty()) return;
  bool free = false;
  int index = 0;
  for (const auto& gacha : gachas) {
    if (!gacha) continue;
    // The index advances only for rows that hold a gacha, so it equals the tab's place in tabList:
    // a row, a null and a row give 0 and 1.
    AddTab(gacha, index++);
    free = free || (gacha->Data && gacha->Data->IsFreeContains());
  }
  SetFreeBadge(free);
  onOpen = std::move(open);
  onSelect = std::move(select);
}

// Every gacha gets a tab, but only the first kMaxIcons get an icon: seven re-runs make seven tabs
// and four icons.
void GachaTabFolder::AddTab(const Shared<Data::GachaData>& data, int tabIndex) {
  if (static_cast<int>(iconList.size()) < kMaxIcons) AddIcon(*data);
  const Ref<GachaTab> tab =
      Instantiate(toggleTabCloneObj, toggleTabCloneObj->transform()->parent());
  tab->gameObject()->name = std::to_string(data->GachaId());
  tab->Toggle()->SetGroup(toggleGroup);
  tab->Init(data, tabIndex);
  tab->SelectTabEvent = {this, &GachaTabFolder::SelectTab};
  // The copy comes from a template that Init switched off, so it has to be switched on.
  tab->gameObject()->SetActive(true);
  tabList.push_back(tab);
}

void GachaTabFolder::AddIcon(const Data::GachaData& data) {
  if (!iconAppImage) return;
  const Ref<Image> icon =
      Instantiate(Ref<Image>(iconAppImage), iconAppImage->transform()->parent());
  if (Data::UserBirthdayEventDataManager::GachaID() == data.GachaId()) {
    if (const auto sprite = Resources::Load<Sprite>(std::string(kBirthdayIcon)))
      SetSprite(icon, sprite);
  } else {
    Home::LoadIconPicture(icon, IconPath(data));
  }
  icon->gameObject()->SetActive(true);
  iconList.push_back(icon);
}

void GachaTabFolder::Cleanup() {
  // The exchange empties the member before anything is destroyed, so a repeated Cleanup, such as
  // the one from OnDestroy, finds nothing to destroy twice.
  for (const Ref<Image>& icon : std::exchange(iconList, {})) {
    if (!icon) continue;
    SetSprite(icon, nullptr);
    Destroy(icon->gameObject());
  }
  for (const Ref<GachaTab>& tab : std::exchange(tabList, {})) {
    if (tab) Destroy(tab->gameObject());
  }
}

// Switches the tab at index on and the others off. Missing tabs are skipped but keep their number,
// so the positions of the rest do not shift.
void GachaTabFolder::Select(int index, bool isPageAnimation) {
  for (int i = 0; i < static_cast<int>(tabList.size()); ++i) {
    const Ref<GachaTab>& tab = tabList[i];
    if (!tab || !tab->Toggle()) continue;
    // Set before the toggle changes, so that a handler run by SetIsOn already reads the wanted
    // animation choice.
    if (i == index) tab->isNotBookAnimation = !isPageAnimation;
    tab->Toggle()->SetIsOn(i == index);
  }
}

void GachaTabFolder::SelectWaitOpen(int index, bool isPageAnimation) {
  // Started through the manager rather than on this folder, so the wait may outlast the folder;
  // the coroutine checks for that before it selects.
  GachaCoroutineManager::StartCoroutineByInstance(_SelectWaitOpen(index, isPageAnimation));
}

Step GachaTabFolder::_SelectWaitOpen(int index, bool isPageAnimation) {
  const Ref<GachaTabFolder> self = this;
  if (!IsOpen()) co_await Open();
  co_await Frames(kFramesBeforeSelect);
  if (self) Select(index, isPageAnimation);
}

void GachaTabFolder::AllOff() {
  // A toggle group normally insists on one toggle being on, so switching off must be allowed
  // before the loop. Open forbids it again.
  toggleGroup->allowSwitchOff = true;
  for (const Ref<GachaTab>& tab : tabList) {
    if (!tab || !tab->Toggle()) continue;
    tab->Toggle()->SetIsOn(false);
    tab->ResetAnimations();
  }
}

bool GachaTabFolder::AnyToggleOn() const {
  return std::ranges::any_of(tabList, [](const Ref<GachaTab>& tab) {
    return tab && tab->Toggle() && tab->Toggle()->isOn();
  });
}

// On false, index is left untouched, so the caller must not read it without checking the result.
bool GachaTabFolder::TryGetTabIndex(int gachaId, int& index) const {
  if (tabList.empty() || gachaId < 0) return false;
  for (int i = 0; i < static_cast<int>(tabList.size()); ++i) {
    if (tabList[i] && tabList[i]->GachaId() == gachaId) {
      index = i;
      return true;
    }
  }
  return false;
}

Ref<Transform> GachaTabFolder::GetLastTabTransform() const {
  if (tabList.empty() || !tabList.back()) return nullptr;
  return tabList.back()->transform();
}

// Open activates the list as its first step and Close deactivates it as its last, so this is true
// during both clips as well.
bool GachaTabFolder::IsOpen() const { return toggleLayoutGroup->activeSelf(); }

// The open and the close button sit in one place, the close one hidden: each step shows the one
// that undoes it. Left as they are, an opened folder would offer only the open button again and
// could never be closed.
void GachaTabFolder::ShowOpenButton(bool flag) {
  if (openButton) openButton->gameObject()->SetActive(flag);
  if (closeButton) closeButton->gameObject()->SetActive(!flag);
}

Step GachaTabFolder::Open() {
  // The list must be active before the clip plays. The callback and the new layout wait until the
  // clip has ended.
  toggleLayoutGroup->SetActive(true);
  ShowOpenButton(false);
  if (animInOut) co_await animInOut->In();
  if (onOpen) onOpen();
  UpdateLayoutGroup();
  const Ref<ScrollRect> scroll = scrollRect;
  if (scroll) scroll->inertia = false;
  // From here one tab of the group has to stay on, which undoes what AllOff allowed.
  toggleGroup->allowSwitchOff = false;
  co_await Frames(kFramesOpenSettles);
  if (scroll) scroll->inertia = true;
}

Step GachaTabFolder::Close() {
  // The tabs stay active until the closing clip is over, and only then does the open button come
  // back.
  if (animInOut) co_await animInOut->Out();
  UpdateLayoutGroup();
  toggleLayoutGroup->SetActive(false);
  ShowOpenButton(true);
}

void GachaTabFolder::UpdateLayoutGroup() {
  StartCoroutine(SetDefaultScroll());
  // Switching the column's layout off and on makes it arrange its children again with the folder's
  // new size.
  TabMenuViewController::Call_SetLayoutGroupActive(false);
  TabMenuViewController::Call_SetLayoutGroupActive(true);
}

Step GachaTabFolder::SetDefaultScroll() {
  // No real height is negative, so the loop waits at least one frame before it can find two equal
  // heights.
  float height = -1;
  // Two frames of the same height: the column has laid the folder out anew. A wait for the height
  // to change would never end when the folder was already laid out while its clip played, and the
  // column's scroll would then never be reset.
  while (transform()->rect().height != height) {
    height = transform()->rect().height;
    co_await NextFrame();
  }
  // Both are held weakly and may have gone during the wait, so they are checked again here.
  const Ref<TabMenuViewController> menu = tabMenuViewController;
  const Ref<ScrollRect> scroll = scrollRect;
  if (!menu || !scroll) co_return;
  const int folderChildren = transform()->childCount();
  // The folder is one child of the content; its own children are counted in its place. With 5
  // content children and 4 in the folder, all is 8, and a selected index of 1 scrolls to (4 - 1) /
  // 8 = 0.375.
  const int all = scroll->content->childCount() + folderChildren - 1;
  if (menu->InitNow()) {
    menu->ResetScrollView(all >= 2 ? static_cast<float>(folderChildren - menu->SelectTabIndex()) /
                                         static_cast<float>(all)
                                   : 0.0f);
  } else {
    // Outside the first setup the player's position is kept; a scroll pulled past the bottom reads
    // below 0 and is brought back to 0.
    menu->ResetScrollView(std::max(scroll->verticalNormalizedPosition(), 0.0f));
  }
}

// The position is dropped: onSelect only learns that some tab in the folder was chosen.
void GachaTabFolder::SelectTab(int) {
  if (onSelect) onSelect();
}

void GachaTabFolder::OnClick_Open() {
  StartCoroutine(Open());
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
}

void GachaTabFolder::OnClick_Close() {
  StartCoroutine(Close());
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
}

void GachaTabFolder::OnDestroy() {
  Cleanup();
  onOpen = nullptr;
  onSelect = nullptr;
  UIBase::OnDestroy();
}

}  // namespace TAVRO::Gacha::UI
