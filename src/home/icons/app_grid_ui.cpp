/*
 * Fills one grid of the home with app icons and then lets it be edited in place. Init sorts the
 * rows and has CreateIcon make each icon through AppIconCreator and append it to the list that the
 * searches and edits walk. A grid is filled first, then ResetPosition records where the layout
 * group put the icons and switches the group off. From then on reordering and removal hand places
 * and layout numbers from icon to icon, starting from those recorded places.
 */
#include "home/icons/app_grid_ui.h"

#include <algorithm>

#include "core/input/event_system_instance.h"
#include "engine/ui/layout/layout_group.h"
#include "home/chara/character_manager.h"
#include "home/chara/reaction_condition.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/event_folder_menu_ui.h"
#include "home/icons/menu_icon_base.h"

namespace TAVRO::SceneHome::UI {
namespace {

using Network::HomeIcon;

/// The past events make a folder once the folder's own row has one beside it.
constexpr size_t kMinFolderEvents = 2;

}  // namespace

COMPONENT(AppGridUI)

size_t AppGridUI::Init(const Ref<AppMenuManager>& appMenuManager, Data::Rows<Slot> layouts,
                       const EventIcons& revivalEvents) {
  if (!appMenuManager) return 0;
  Clear();
  // Icons are appended in this order, so the list starts out sorted; rows with equal numbers keep
  // the order they came in. No row may be null here, as each is read for its number.
  std::ranges::stable_sort(layouts, {}, [](const auto& row) { return row->layoutNumber; });
  size_t placed = 0;
  const auto place = [&](const Ref<Transform>& parent) {
    CreateIcon(layouts[placed++], parent, AppIconCreator::IconType::ICON_SIZE_S, revivalEvents);
  };
  if (!rootOrderAppIcons.empty()) {
    // A row that makes no icon keeps its slot, where its bare template stays.
    for (const Ref<Transform>& slot : rootOrderAppIcons) {
      if (placed == layouts.size()) break;
      // A null slot is passed over without using up a row.
      if (slot) place(slot);
    }
    return placed;
  }
  const Ref<Transform> root = rootAppIcons ? Ref<Transform>(rootAppIcons) : transform();
  // Rows are counted whether or not they made an icon: with capacity 4 and six rows this stops at
  // 4, and the caller can tell that two are left over.
  while (placed < layouts.size() && (capacity == 0 || static_cast<int>(placed) < capacity))
    place(root);
  return placed;
}

Ref<AppGridUI::Icon> AppGridUI::CreateIcon(const Shared<Slot>& row, const Ref<Transform>& parent,
                                           AppIconCreator::IconType size,
                                           const EventIcons& revivalEvents) {
  if (!parent || !row) return nullptr;
  const HomeIcon appType = row->appType;
  // One past event stays a plain icon under the home's own event id; from two on the icon is a
  // folder, made from the folder template whatever size was asked for.
  const bool isFolder = appType == HomeIcon::Wanderling && revivalEvents.size() >= kMinFolderEvents;
  // The two icons that the home makes itself show their own rows.
  int eventId = row->eventId;
  if (appType == HomeIcon::Wanderling && !isFolder)
    eventId = Data::EventIconManager::WanderlingEventId;
  if (appType == HomeIcon::Revivalgacha) eventId = Data::EventIconManager::RivivalGachaEventId;
  const Ref<Icon> icon = AppIconCreator::CreateAppIcon(
      parent, isFolder ? AppIconCreator::IconType::ICON_FOLDER : size, row, eventId, posType);
  if (!icon) return nullptr;
  icon->gameObject()->tag = std::string(AppMenuManager::AppMenuTagNames(posType));
  // The character has a word on the app the player opens.
  icon->RegistPressAction({icon,
                           [app = icon->AppType()] {
                             // His "exe_app" rows may name the app.
                             Character::ReactionCondition::ExeAppType() = app;
                             Character::CharacterManager::PlayExecuteAppReaction(false);
                           }},
                          false, false, true);
  // Nothing else takes a touch while an icon is carried.
  icon->OnLongPressStart.AddListener(
      {icon, [](const Ref<Icon>&) { EventSystemInstance::SetEnabled(false); }});
  // Input is off for the whole carry, so each start needs its end, or the home stays without
  // touch.
  icon->OnLongPressEnd.AddListener(
      {icon, [](const Ref<Icon>&) { EventSystemInstance::SetEnabled(true); }});
  if (isFolder) {
    if (const auto folder = icon->GetComponent<MenuIcon::EventFolderMenuUI>())
      folder->CreateInFolderIcon(revivalEvents, HomeIcon::Wanderling);
  }
  icon->SetEnableLongPress(false);
  // Appended without a sort: Init hands its rows over in order, and a row added alone needs a
  // number above the others to keep the list sorted.
  icons.push_back(icon);
  return icon;
}

Ref<Transform> AppGridUI::NextPlace() const {
  // Fixed slots set the limit where there are any; capacity counts only for a grid without them.
  if (!rootOrderAppIcons.empty()) {
    return icons.size() < rootOrderAppIcons.size() ? rootOrderAppIcons[icons.size()] : nullptr;
  }
  if (capacity > 0 && static_cast<int>(icons.size()) >= capacity) return nullptr;
  return rootAppIcons ? Ref<Transform>(rootAppIcons) : transform();
}

void AppGridUI::Clear() {
  for (const Ref<Icon>& icon : icons) {
    // At once: the layout groups place the new icons in this frame.
    if (icon) DestroyImmediate(icon->gameObject());
  }
  icons.clear();
}

Ref<AppGridUI::Icon> AppGridUI::GetIcon(HomeIcon type) const {
  const auto found = std::ranges::find_if(
      icons, [type](const Ref<Icon>& icon) { return icon && icon->AppType() == type; });
  // Several icons can share a type, as events do; the first in the list is the one found.
  return found == icons.end() ? nullptr : *found;
}

bool AppGridUI::IsContainsIcon(const Ref<Icon>& icon) const {
  return icon && std::ranges::find(icons, icon) != icons.end();
}

Ref<AppGridUI::Icon> AppGridUI::GetListEndIcon() const {
  return icons.empty() ? nullptr : icons.back();
}

Ref<AppGridUI::Icon> AppGridUI::IconNumbered(int number) const {
  const auto found = std::ranges::find_if(icons, [number](const Ref<Icon>& icon) {
    return icon && icon->layoutData() && icon->layoutData()->layoutNumber == number;
  });
  return found == icons.end() ? nullptr : *found;
}

// Walks from the number next to that of `select` up to and including that of `changed`, handing
// each freed place to the next icon. Moving 2 onto 4 turns 3 into 2 and 4 into 3, and `select`
// takes 4 last. Moving 4 onto 2 runs the other way, with step -1.
bool AppGridUI::ReorderAppIcon(const Ref<Icon>& select, const Ref<Icon>& changed,
                               bool isMoveImmediate) {
  if (!IsContainsIcon(select) || !IsContainsIcon(changed) || !select->layoutData() ||
      !changed->layoutData())
    return false;
  const int from = select->layoutData()->layoutNumber;
  const int to = changed->layoutData()->layoutNumber;
  if (from == to) return false;
  const int step = from < to ? 1 : -1;
  const float time = isMoveImmediate ? 0 : kMoveSeconds;
  if (posType == Home::AppCreatePosType::Dock) {
    // Dock icons sit in slots: each one on the walk moves into the slot freed before it.
    Ref<Transform> freeSlot = select->transform()->parent();
    for (int number = from + step; number != to + step; number += step) {
      const Ref<Icon> icon = IconNumbered(number);
      // A number that no icon holds is passed over and the free slot is kept. With 3 missing,
      // moving 2 onto 4 puts icon 4 into the slot of `select`, yet its number still drops by only
      // one, to 3.
      if (!icon) continue;
      const Ref<Transform> own = icon->transform()->parent();
      icon->transform()->SetParent(freeSlot);
      icon->SetInitPos(Vec2(0));
      icon->MovePosition(Vec2(0), time);
      icon->layoutData()->layoutNumber -= step;
      freeSlot = own;
    }
    select->transform()->SetParent(freeSlot);
    select->SetInitPos(Vec2(0));
  } else if (posType == Home::AppCreatePosType::List) {
    Vec2 freePos = select->InitPos();
    // Read before the walk, whose last step gives `changed` a new rest place.
    select->SetInitPos(changed->InitPos());
    for (int number = from + step; number != to + step; number += step) {
      const Ref<Icon> icon = IconNumbered(number);
      if (!icon) continue;
      const Vec2 own = icon->InitPos();
      icon->SetInitPos(freePos);
      icon->MovePosition(freePos, time);
      icon->layoutData()->layoutNumber -= step;
      freePos = own;
    }
  }
  select->layoutData()->layoutNumber = to;
  // Sorting waits until `select` has its new number; during the walk two icons can hold the same
  // one.
  SortIcons();
  return true;
}

void AppGridUI::SortIcons() {
  std::ranges::stable_sort(icons, {}, [](const Ref<Icon>& icon) {
    return icon && icon->layoutData() ? icon->layoutData()->layoutNumber : 0;
  });
}

bool AppGridUI::CanAppIconPlaced() const { return NextPlace() != nullptr; }

Ref<AppGridUI::Icon> AppGridUI::AddAppIcon(const Shared<Slot>& layout) {
  const Ref<Transform> parent = NextPlace();
  if (!parent) return nullptr;
  // No events are passed, so a past events' row added here becomes a plain icon and not the
  // folder.
  const auto icon = CreateIcon(layout, parent, AppIconCreator::IconType::ICON_SIZE_S, {});
  if (icon) icon->ResetInitPos();
  return icon;
}

void AppGridUI::RemoveAppIcon(const Ref<Icon>& target) {
  if (!IsContainsIcon(target)) return;
  Vec2 freePos = target->InitPos();
  int freeNumber = target->layoutData() ? target->layoutData()->layoutNumber : 0;
  // The target keeps its number during the walk, so the comparison holds for each icon. Taking 2
  // out of 1 to 4 gives 3 the target's place and number, and 4 those that 3 had. Places are handed
  // on in list order, which is why the list must be sorted by number.
  for (const Ref<Icon>& icon : std::vector(icons)) {
    if (!icon->layoutData() || !target->layoutData() ||
        icon->layoutData()->layoutNumber <= target->layoutData()->layoutNumber)
      continue;
    const Vec2 ownPos = icon->InitPos();
    icon->SetInitPos(freePos);
    icon->MovePosition(freePos, kMoveSeconds);
    icon->layoutData()->layoutNumber = freeNumber;
    freePos = ownPos;
    ++freeNumber;
  }
  std::erase(icons, target);
  Destroy(target->gameObject());
}

void AppGridUI::ResetPosition() {
  for (const Ref<Icon>& icon : icons) icon->ResetInitPos();
  // The icons rest where the layout put them; from now on only edits move them. A grid that is
  // not shown has not been laid out, and takes no edits: its layout stays.
  if (gridLayout && gridLayout->gameObject()->activeInHierarchy()) gridLayout->SetEnabled(false);
}

void AppGridUI::ResetAppIconSibilingIndexs() {
  for (size_t index = 0; index < icons.size(); ++index)
    icons[index]->transform()->SetSiblingIndex(static_cast<int>(index));
}

void AppGridUI::SetEnableButton(bool flag) {
  for (const Ref<Icon>& icon : icons) icon->SetEnableButton(flag);
}

void AppGridUI::SetEnableLongPress(bool flag) {
  for (const Ref<Icon>& icon : icons) icon->SetEnableLongPress(flag);
}

void AppGridUI::SetEnablePressAction(bool enable) {
  for (const Ref<Icon>& icon : icons) icon->EnableOnPressAction(enable);
}

void AppGridUI::ResetBadge() {
  for (const Ref<Icon>& icon : icons) icon->ResetBadgeNum();
}

void AppGridUI::UpdateView(HomeIcon homeIcon) {
  for (const Ref<Icon>& icon : icons) {
    const HomeIcon type = icon->AppType();
    // Event icons and event folders are asked along with whichever app was named.
    if (homeIcon == HomeIcon{} || type == homeIcon || type == HomeIcon::Event ||
        type == HomeIcon::Eventlist) {
      icon->UpdatePlayableInfo();
      icon->UpdateLimitTimeText();
    }
  }
}

}  // namespace TAVRO::SceneHome::UI
