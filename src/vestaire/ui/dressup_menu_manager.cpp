/*
 * Fills the item lists of the dress-up menu, one tab at a time, for the character on show.
 * UpdateLineupItems is the way in: it finds the live menu, notes the item to scroll to and picks
 * the tab, and switching that tab comes back through OnToggleChanged to SetLineupIcons, which
 * starts the builder. The tabs share menuIcons, so it is emptied before each build, together with
 * any still list that is waiting. The item to scroll to lasts for one build. The marks for new
 * items are read from the character's record, or from the listed rows for the current tab alone.
 */
#include "vestaire/ui/dressup_menu_manager.h"

#include <cmath>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_manager.h"
#include "core/time/game_timer.h"
#include "data/post/present_data_manager.h"
#include "data/service/target_access_manager.h"
#include "engine/scene/instantiate.h"
#include "net/api/mission.h"
#include "net/api/present.h"
#include "net/response_cache.h"
#include "ui_common/card/contacts_api_manager.h"
#include "ui_common/tabs/tab_toggle.h"
#include "vestaire/vestaire_system.h"

namespace TAVRO::SceneVestaire::UI::DressupMenu {
namespace {

using Network::CollectionType;
using Network::ResponseCache;
using Network::TaAccessType;
using Network::TaTargetType;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// The reference is weak, so the static entry points do not keep a closed menu alive; they find no
// menu and return.
struct LiveMenu {
  Weak<DressupMenuManager> manager;
};
Weak<DressupMenuManager>& CurrentMenu() { return Global<LiveMenu>().manager; }

/// A mission of this kind counts only while the mission list holds it.
constexpr int kListedMissionType = 1;

// Movie stills and stills share one tab. A type without a tab gives NONE, for which TabOf returns
// null, so UpdateLineupItems then leaves the list empty.
ToggleMenuType TabOfType(int collectionType) {
  switch (static_cast<CollectionType>(collectionType)) {
    case CollectionType::Voice:
      return ToggleMenuType::VOICE;
    case CollectionType::Costume:
      return ToggleMenuType::DRESSUP;
    case CollectionType::Image:
      return ToggleMenuType::BACKGROUND;
    case CollectionType::Bgm:
      return ToggleMenuType::BGM;
    case CollectionType::MovieStill:
    case CollectionType::Still:
      return ToggleMenuType::MOVIESTILL;
    default:
      return ToggleMenuType::NONE;
  }
}

bool HasNew(const Data::DressupCollectionData::Items& items) {
  return items.Any([](auto& item) { return item->is_get == 1 && item->is_view == 0; });
}

}  // namespace

COMPONENT(ToggleMenu)
COMPONENT(DressupMenuManager)

void ToggleMenu::Init() {
  // Until this listener is attached, switching the tab does not reach the manager and no list is
  // built, so InitToggle has to run before the first UpdateLineupItems that switches a tab.
  AddToggleListener(toggle, {this, &ToggleMenu::OnChanged});
  SetIsNew(false);
  // The tab's own clips light its label on the chosen tab, as every row of tabs does.
  Common::Tab::PlayTabClip(anmInOut, IsOn(), true);
}

void ToggleMenu::OnChanged(bool on) {
  Common::Tab::PlayTabClip(anmInOut, on, false);
  if (on) SePlayer::PlaySE(SeId::Select);
  // Switching off is reported too, since the manager empties the list on it.
  if (onToggleAction) onToggleAction(on, toggleType);
  // The chosen tab cannot be pressed, so a second tap does not switch it off and leave the menu
  // without a tab.
  SetButtonInteractable(toggle, !on);
}

void ToggleMenu::SetIsOn(bool on) {
  if (toggle) toggle->SetIsOn(on);
}

void ToggleMenu::SetIsNew(bool value) {
  isNew = value;
  SetActive(iconNew, value);
}

Ref<DressupMenuManager> DressupMenuManager::Instance() { return CurrentMenu().Lock(); }

void DressupMenuManager::Awake() {
  UIBase::Awake();
  // The first menu stays the current one for as long as it lives; a second one does not replace
  // it.
  if (!CurrentMenu()) CurrentMenu() = this;
  const std::pair<OptionalRef<ToggleMenu>&, ToggleMenuType> tabs[] = {
      {toggleCostume, ToggleMenuType::DRESSUP},
      {toggleImage, ToggleMenuType::BACKGROUND},
      {toggleBGM, ToggleMenuType::BGM},
      {toggleVoice, ToggleMenuType::VOICE},
      {toggleStill, ToggleMenuType::MOVIESTILL}};
  for (auto& [tab, type] : tabs) {
    if (!tab) continue;
    // The type has to be set before the tab can change, because OnChanged passes it on to tell the
    // manager which list to build.
    tab->SetToggleType(type);
    tab->onToggleAction = {this, &DressupMenuManager::OnToggleChanged};
  }
}

void DressupMenuManager::OnDestroy() {
  // A menu that never became the current one must not unregister the one that did.
  if (CurrentMenu().Lock() == this) CurrentMenu() = {};
  UIBase::OnDestroy();
}

void DressupMenuManager::InitToggle() {
  for (const auto& tab : {toggleCostume, toggleImage, toggleBGM, toggleVoice, toggleStill}) {
    if (tab) tab->Init();
  }
}

Ref<ToggleMenu> DressupMenuManager::TabOf(ToggleMenuType type) const {
  switch (type) {
    case ToggleMenuType::DRESSUP:
      return toggleCostume;
    case ToggleMenuType::BACKGROUND:
      return toggleImage;
    case ToggleMenuType::BGM:
      return toggleBGM;
    case ToggleMenuType::VOICE:
      return toggleVoice;
    case ToggleMenuType::MOVIESTILL:
      return toggleStill;
    default:
      return nullptr;
  }
}

Shared<Data::DressupCollectionData> DressupMenuManager::Record() const {
  // Looked up anew on each call, so the lists follow a change of character. The result is null
  // when the character has no data, and callers have to test it.
  return Data::DressupCollectionManager::GetDataFromCharaID(VestaireSystem::CharacterType());
}

void DressupMenuManager::UpdateLineupItems(
    Shared<Network::Response::MasterCollection::List> selectItem) {
  const auto self = Instance();
  if (!self) return;
  self->ClearMenuIcons();
  // Must be set before the tab is chosen, since the builders compare each row with it to find
  // where to scroll.
  self->prevViewSelectCollection = selectItem;
  // Without an item the last tab is kept, or the costume tab when none was chosen yet. An item
  // overrides both: a still opens the movie still tab.
  ToggleMenuType tab = self->selectToggleMenu == ToggleMenuType::NONE ? ToggleMenuType::DRESSUP
                                                                      : self->selectToggleMenu;
  if (selectItem) tab = TabOfType(selectItem->collection_type);
  self->SetMenuByToggleType(tab);
  UpdateView();
}

void DressupMenuManager::SetMenuByToggleType(ToggleMenuType type) {
  const Ref<ToggleMenu> tab = TabOf(type);
  if (!tab) return;
  // A tab that is already on would report no change, so its list is built directly; otherwise the
  // switch leads to the build through OnToggleChanged.
  if (tab->IsOn()) {
    SetLineupIcons(type);
  } else {
    tab->SetIsOn(true);
  }
}

void DressupMenuManager::OnToggleChanged(bool isOn, ToggleMenuType type) {
  // The list is shared, so a tab going off empties it whichever tab filled it. The old tab's off
  // must therefore arrive before the new tab's on, or the new list would be wiped.
  if (!isOn) {
    ClearMenuIcons();
    return;
  }
  Sound::Manager::StopVoice();
  if (type != selectToggleMenu) {
    selectToggleMenu = type;
    SetLineupIcons(type);
  }
}

void DressupMenuManager::SetLineupIcons(ToggleMenuType type) {
  ClearMenuIcons();
  currentToggle = TabOf(type);
  SetActive(scrollCostume, type == ToggleMenuType::DRESSUP);
  // Backgrounds and stills share one scroll view, and music and voices another, so more than one
  // type can light the same view.
  SetActive(scrollBG, type == ToggleMenuType::BACKGROUND || type == ToggleMenuType::MOVIESTILL);
  SetActive(scrollSound, type == ToggleMenuType::BGM || type == ToggleMenuType::VOICE);
  // Hidden for every tab before its list is read: a tab whose list is empty ends before its own
  // builder would hide it, and would go on showing the still tab's "no stills" caption.
  SetActive(noText, false);
  switch (type) {
    case ToggleMenuType::DRESSUP:
      CreateDressupIcons();
      break;
    case ToggleMenuType::BACKGROUND:
      CreateBackGroundIcons();
      break;
    case ToggleMenuType::BGM:
      CreateBgmIcons();
      break;
    case ToggleMenuType::VOICE:
      CreateVoiceIcons();
      break;
    case ToggleMenuType::MOVIESTILL:
      // The still list may have to wait for data, so its step is kept for ClearMenuIcons to stop.
      stillListStep = StartCoroutine(CreateMovieStillIcons());
      break;
    default:
      break;
  }
  // A still list that waits for the routes no longer sees the item asked for after the wait.
  prevViewSelectCollection = nullptr;
}

void DressupMenuManager::ClearMenuIcons() {
  // A still list still waiting for the routes would go on to fill the list of another tab.
  std::exchange(stillListStep, {}).Stop();
  for (auto it = menuIcons.rbegin(); it != menuIcons.rend(); ++it) {
    if (*it) Destroy((*it)->gameObject());
  }
  menuIcons.clear();
}

bool DressupMenuManager::IsLineupCollection(int collection_id, int is_get) {
  // An item the character has, or one lying in the presents, is listed even after its period has
  // ended. Any other item needs master data that is valid now.
  if (is_get == 1 || Data::PresentDataManager::IsHavePresent(collection_id)) return true;
  const auto master = ResponseCache::GetMasterCollection(collection_id);
  return master && master->IsValid(App::GameTimer::Now());
}

void DressupMenuManager::SetContentY(const Ref<Transform>& content, float y) {
  const Vec3 position = content->localPosition();
  content->SetLocalPosition({position.x, y, position.z});
}

float DressupMenuManager::RowStepOf(const Ref<BaseMenuIcon>& icon) {
  // Without a rect the step is 0, which leaves a list at its top whatever row was found.
  const Ref<Transform> rect = icon->Rect();
  return rect ? rect->rect().height : 0;
}

bool DressupMenuManager::IsPreselected(int collection_id) {
  return prevViewSelectCollection && prevViewSelectCollection->collection_id == collection_id;
}

// Returns null when the prefab or content is not set. The builders then stop their loop, as the
// same prefab would fail for the following rows too. Icons enter menuIcons in the order shown,
// which the still list relies on for its row index.
template <class Icon>
Ref<Icon> DressupMenuManager::AddIcon(const Ref<Icon>& prefab, const Ref<Transform>& content,
                                      Shared<BaseMenuIcon::Item> row) {
  if (!prefab || !content) return nullptr;
  const Ref<Icon> icon = Instantiate(prefab, content);
  if (!icon) return nullptr;
  icon->gameObject()->SetActive(true);
  icon->Initialize(std::move(row));
  menuIcons.push_back(icon);
  return icon;
}

template <class Icon>
void DressupMenuManager::CreateGridIcons(const Data::DressupCollectionData::Items& items,
                                         const Ref<Icon>& prefab, const Ref<Transform>& content,
                                         const Ref<Transform>& frame,
                                         const Ref<GridLayoutGroup>& grid) {
  if (items.empty() || !content) return;
  int found = -1;
  int listed = 0;
  for (const auto& row : items) {
    if (!IsLineupCollection(row->id, row->is_get)) continue;
    const Ref<Icon> icon = AddIcon(prefab, content, row);
    if (!icon) break;
    // While VestaireSystem reports a movie still, no row is marked as chosen, even one with is_set
    // at 1.
    icon->IsSelect(row->is_set == 1 && !VestaireSystem::IsMovieStill(), false);
    // Counts listed rows, not items, because a skipped item takes no cell: if the second of five
    // items is skipped and the fourth matches, found is 2.
    if (found < 0 && IsPreselected(row->id)) found = listed;
    ++listed;
  }
  if (found < 0 || !frame || !grid) return;
  const Vec2 frameSize = frame->rect().size();
  const float cellWidth = grid->cellSize.x;
  const int columns = cellWidth > 0 ? static_cast<int>(frameSize.x / cellWidth) : 0;
  const int line = columns > 0 ? found / columns : 0;
  SetContentY(content, frameSize.y * static_cast<float>(std::max(0, line)));
}

void DressupMenuManager::CreateDressupIcons() {
  if (const auto record = Record())
    CreateGridIcons(record->CostumeList(), Ref<DressupMenuIcon>(costumeIconPrefab), contentCostume,
                    scrollCostumeRect, layoutCostume);
}

void DressupMenuManager::CreateBackGroundIcons() {
  if (const auto record = Record())
    CreateGridIcons(record->ImageList(), Ref<BackGroundMenuIcon>(bgIconPrefab), contentBG,
                    scrollBGRect, layoutBG);
}

template <class Icon>
void DressupMenuManager::CreateSoundIcons(const Data::DressupCollectionData::Items& items,
                                          const Ref<Icon>& prefab, bool selectsSet) {
  if (!contentSound || !layoutSound) return;
  // Music and voices share this content, so the scroll position left by the other list is reset
  // first.
  SetContentY(contentSound, 0);
  float rowStep = 0;
  int found = -1;
  int listed = 0;
  for (const auto& row : items) {
    if (!IsLineupCollection(row->id, row->is_get)) continue;
    const Ref<Icon> icon = AddIcon(prefab, contentSound, row);
    if (!icon) break;
    // The chosen music is not pressable and shows its button lit.
    if (selectsSet) icon->IsSelect(row->is_set == 1, true);
    if (listed == 0) rowStep = RowStepOf(icon);
    if (found < 0 && IsPreselected(row->id)) found = listed;
    ++listed;
  }
  // The rows stand in one column and come from one prefab, so the height of the first serves for
  // all: with rows 80 high, a match at 3 moves the content to 240.
  if (found >= 0) SetContentY(contentSound, rowStep * static_cast<float>(found));
}

void DressupMenuManager::CreateBgmIcons() {
  if (const auto record = Record())
    CreateSoundIcons(record->BgmList(), Ref<BgmMenuIcon>(bgmIconPrefab), true);
}

void DressupMenuManager::CreateVoiceIcons() {
  const auto record = Record();
  if (!record) return;
  // Voice rows have no chosen mark: they are read as rows of the other lists without it.
  Data::DressupCollectionData::Items rows;
  // Each row is a copy, so a later change to the voice in the record does not show in its icon,
  // nor the other way round.
  for (const auto& voice : record->VoiceList()) {
    rows.Add(MakeShared<BaseMenuIcon::Item>(
        {.id = voice->id, .is_get = voice->is_get, .is_view = voice->is_view}));
  }
  CreateSoundIcons(rows, Ref<VoiceMenuIcon>(voiceIconPrefab), false);
}

// Decides whether a still that the character lacks is worth listing. With no known route the
// answer is yes; otherwise the first route alone decides, and a kind not handled here counts as
// open.
bool DressupMenuManager::IsStillObtainable(int collection_id) {
  const auto routes = Data::TargetAccessManager::Get(Network::SceneType::Vestaire);
  const auto target =
      routes ? routes->GetTypeAndId(TaTargetType::Collection, collection_id) : nullptr;
  if (!target || target->access.empty()) return true;
  const auto& access = *target->access.front();
  const DateTime now = App::GameTimer::Now();
  switch (static_cast<TaAccessType>(access.access_type)) {
    case TaAccessType::Present: {
      const auto present = Data::PresentDataManager::GetByID(access.id);
      // A present counts from the very moment it is sent, while a login bonus counts only after
      // its release time has passed.
      return present && present->SentTime() <= now;
    }
    case TaAccessType::LoginBonus: {
      // Read from the cached reply, so without one the bonus is not found and the still is left
      // out.
      const auto reply = ResponseCache::Get<Network::Api::InfoGetLoginBonusList>();
      const auto bonus = reply && reply->login_bonus
                             ? reply->login_bonus->list.Find(
                                   [&](auto& row) { return row->login_bonus_id == access.id; })
                             : nullptr;
      return bonus && bonus->Release() < now;
    }
    case TaAccessType::Mission: {
      const auto mission = ResponseCache::Tables().GetMission(access.id);
      if (!mission) return false;
      // Other kinds of mission need only their master data; this kind must also be in the cached
      // mission list, so without that reply the still is not listed.
      if (mission->mission_type != kListedMissionType) return true;
      const auto reply = ResponseCache::Get<Network::Api::InfoGetMissionList>();
      return reply && reply->mission &&
             reply->mission->list.Any([&](auto& row) { return row->mission_id == access.id; });
    }
    default:
      return true;
  }
}

Step DressupMenuManager::CreateMovieStillIcons() {
  // The menu may be destroyed during the wait below. This reference is tested afterwards, before
  // any member is touched.
  const Ref<DressupMenuManager> self = this;
  const auto record = Record();
  if (!record || !contentBG || !layoutBG) co_return;
  SetContentY(contentBG, 0);
  float rowStep = 0;
  int found = -1;
  // Held as a local, so the loop can go on over the same rows after the wait.
  const auto stills = record->MovieStillList();
  if (stills.empty()) {
    SetActive(noText, true);
    SetText(noText, Localize::LocalizeManager::Get("VESTAIRE_MOVIE_STILL_NO"));
    co_return;
  }
  for (const auto& row : stills) {
    if (!IsLineupCollection(row->id, row->is_get)) continue;
    const auto master = ResponseCache::GetMasterCollection(row->id);
    const bool isStill = master && master->collection_type == ToInt(CollectionType::Still);
    // Only a still not yet obtained needs the routes, so a list without one is built with no wait.
    if (isStill && row->is_get == 0) {
      if (!Data::TargetAccessManager::Get(Network::SceneType::Vestaire)) {
        // The overlay lives until the end of this block, so it covers the wait and is gone before
        // further rows are made. Should the routes still be absent then, IsStillObtainable lets
        // the still through.
        const SceneContacts::SimpleLoadingScope overlay;
        co_await Data::TargetAccessManager::WaitRequest(Network::SceneType::Vestaire);
        if (!self) co_return;
      }
      if (!IsStillObtainable(row->id)) continue;
    }
    Ref<BaseMenuIcon> icon;
    if (isStill) {
      icon = AddIcon(Ref<StillMenuIcon>(stillIconPrefab), contentBG, row);
    } else {
      icon = AddIcon(Ref<MovieStillIcon>(movieStillIconPrefab), contentBG, row);
    }
    if (!icon) break;
    icon->IsSelect(row->is_set == 1, false);
    // Stills are not candidates for the scroll position; only movie stills are compared with the
    // item asked for.
    if (isStill) continue;
    // The list was emptied before this build, so the last index is the place of this row, with the
    // stills above it counted.
    const int index = static_cast<int>(menuIcons.size()) - 1;
    if (index == 0) rowStep = RowStepOf(icon);
    if (found < 0 && IsPreselected(row->id)) found = index;
  }
  if (found >= 0) SetContentY(contentBG, rowStep * static_cast<float>(found));
  // Covers the case where the character has entries but each one was filtered out; having none at
  // all ended the build earlier.
  SetActive(noText, menuIcons.empty());
  if (menuIcons.empty()) SetText(noText, Localize::LocalizeManager::Get("VESTAIRE_MOVIE_STILL_NO"));
}

void DressupMenuManager::SelectMenuIcon(const Ref<BaseMenuIcon>& icon, bool button_setting) {
  const auto self = Instance();
  if (!self) return;
  for (const auto& listed : self->menuIcons) {
    // Each row is told, so the old mark goes as the new one comes. A null icon, or one from
    // another list, unmarks them all.
    if (listed) listed->IsSelect(listed == icon, button_setting);
  }
}

void DressupMenuManager::UpdateView() {
  if (const auto self = Instance()) self->RefreshNewMarks();
}

void DressupMenuManager::RefreshNewMarks() {
  const auto record = Record();
  const auto mark = [&](const OptionalRef<ToggleMenu>& tab, bool isNew) {
    if (tab) tab->SetIsNew(record && isNew);
  };
  // The lists below are read before mark is called, so its own test of record would come too late
  // to avoid a null access. The still tab is not marked here; its mark changes through
  // UpdateViewCurrentMenu.
  if (!record) {
    for (const auto& tab : {toggleCostume, toggleImage, toggleBGM, toggleVoice}) mark(tab, false);
    return;
  }
  mark(toggleCostume, HasNew(record->CostumeList()));
  mark(toggleImage, HasNew(record->ImageList()));
  mark(toggleBGM, HasNew(record->BgmList()));
  mark(toggleVoice, record->VoiceList().Any(
                        [](auto& voice) { return voice->is_get == 1 && voice->is_view == 0; }));
}

void DressupMenuManager::UpdateViewCurrentMenu() {
  const auto self = Instance();
  if (!self || !self->currentToggle) return;
  // Reads the rows on show, not the record, so the mark goes out once no listed icon is new, and
  // also when the list is empty.
  self->currentToggle->SetIsNew(std::ranges::any_of(
      self->menuIcons, [](const Ref<BaseMenuIcon>& icon) { return icon && icon->IsNew(); }));
}

}  // namespace TAVRO::SceneVestaire::UI::DressupMenu
