#include "home/icons/menu_icon_base.h"

#include <algorithm>

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/app/app_scene_manager.h"
#include "core/input/multi_input_system.h"
#include "core/scene/restart.h"
#include "core/scene/scene_manager.h"
#include "core/time/game_timer.h"
#include "data/home/app_table.h"
#include "data/save/save_data.h"
#include "engine/anim/tween.h"
#include "home/icons/app_icon_creator.h"
#include "home/icons/app_icon_drag.h"
#include "home/icons/app_menu_manager.h"
#include "home/icons/app_scroll_rect.h"
#include "home/icons/badge_num_friend_icon.h"
#include "home/icons/badge_num_icon.h"
#include "title/entry.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
namespace {

using Localize::LocalizeManager;
using WholeInput::MultiInputSystem;
using Phase = MultiInputSystem::MultiTouchInfo;

/// The finger is still down: moving, resting, or in a state the input system does not name.
bool IsTouchHeld(Phase phase) {
  switch (phase) {
    case Phase::NONE:
    case Phase::BEGAN:
    case Phase::ENDED:
    case Phase::CANCELED:
      return false;
    default:
      return true;
  }
}

Vec2 TouchPosition() { return Vec2(MultiInputSystem::GetTouchPosition()); }

struct AutoUpdate {
  bool enabled = false;
};

/// The first object of that name at or below `root`, depth first.
Ref<GameObject> FindNamed(const Ref<Transform>& root, std::string_view name) {
  for (const Ref<Transform>& child : root->children()) {
    if (child->name() == name) return child->gameObject();
    if (const auto found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

template <class T>
void Bind(OptionalRef<T>& part, const Ref<Transform>& root, std::string_view name) {
  if (part) return;
  const Ref<GameObject> found = FindNamed(root, name);
  if (!found) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    part = found;
  } else if constexpr (std::is_same_v<T, Transform>) {
    part = found->transform();
  } else {
    part = found->GetComponent<T>();
  }
}

}  // namespace

// The icon maker keeps no object of its own to destroy at a restart: what it held for the run, the
// icons' permission to refresh themselves, starts again here.
RESET_ON_RESTART(AppIconCreator, [] { Global<AutoUpdate>() = {}; })

bool& MenuIconBase::IsEnableAutoUpdatePlayable() { return Global<AutoUpdate>().enabled; }

void MenuIconBase::Awake() {
  autoUpdateTimeInterval = InitAutoUpdateTimeInterval;
  FindAllComponents();
  if (particleL) particleL->SetActive(ShowsGlow());
  if (particleBadgeFree)
    particleBadgeFree->SetActive(Data::SaveData::Instance().userData.IsEffect());
  // The first eligible frame refreshes at once.
  beforeAutoUpdateTime = DateTime::MinValue();
}

void MenuIconBase::FindAllComponents() {
  if (isSettingComponents) return;
  isSettingComponents = true;
  const Ref<Transform> root = transform();
  if (!animation) animation = GetComponent<Animation>();
  if (!collider) collider = GetComponent<Collider2D>();
  Bind(rect, root, "Button");
  Bind(button, root, "Button");
  Bind(animButton, root, "Button");
  Bind(buttonShadow, root, "Shadow");
  Bind(particleL, root, "Particle_L");
  Bind(buttonImage, root, "Image_Icon_App");
  Bind(glyph, root, "Glyph");
  Bind(rectAppName, root, "Text_Size");
  Bind(nameLabelImage, root, "Text_Size");
  Bind(nameLabel, root, "Text_AppName");
  Bind(badgeNumIcon, root, "Badge_Num");
  Bind(BadgeEventIcon, root, "Badge_Free");
  Bind(BadgeEventIconText, root, "Text_Badge_Free");
  Bind(limitTimeLabel, root, "Text_Event_Limit");
  Bind(iconComingSoon, root, "ComingSoon");
  Bind(badgeNumFriend, root, "Badge_Num_Friend");
  Bind(reproduce, root, "Mark_Reproduce");
  Bind(particleBadgeFree, root, "Particle_L (1)");
  Bind(transComplete, root, "Mark_Completed");
  Bind(transSoldout, root, "Mark_SoldOut");
  Bind(transEnded, root, "Mark_Ended");
  Bind(imageFilter, root, "Filter");
  Bind(imageFilterLight, root, "Filter_Light");
  Bind(drag, root, "Button");
  if (button) button->SetLongPressIntervalSeconds(longPressTime);
  if (limitTimeLabel) LimitPill()->SetActive(false);
  if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(isDrawNumber);
}

void MenuIconBase::Initialize(Shared<Slot> slot, Home::AppCreatePosType pos) {
  FindAllComponents();
  layout = std::move(slot);
  position = pos;
  // The past events and the re-run gacha are event icons too, but keep their apps' names.
  const bool isEvent = AppType() == Network::HomeIcon::Event;
  gameObject()->name = fmt::format("Icon_{}", EnumName(isEvent ? layout->appType : AppType()));
  if (!isInitialized) {
    isInitialized = true;
    SetButtonListener(button, {this, &MenuIconBase::OnPressAction});
    SetButtonOnLongPressListener(button, {this, [this] {
                                            if (enableLongPress) LongPress();
                                          }});
  }
  if (glyph) {
    const auto* entry = Home::FindApp(layout->appType);
    glyph->icon = entry ? entry->glyph : "apps";
  }
  SetAppNameText();
  ResetInitPos();
}

std::string MenuIconBase::AppName() const { return AppIconCreator::GetAppNameText(AppType(), 0); }

void MenuIconBase::SetAppNameText() {
  if (!nameLabel) return;
  // Cut to the plate the name sits on, which is this icon's box for it: a longer name would run
  // into the next icon's.
  const Vec2 box = nameLabel->transform()->rect().size();
  SetText(nameLabel, Common::MessageUtility::GetEllipsis(AppName(), nameLabel, box, 1, false));
}

void MenuIconBase::SetEnableNameText(bool shown) {
  if (rectAppName) rectAppName->gameObject()->SetActive(shown);
  if (nameLabel) nameLabel->gameObject()->SetActive(shown);
}

void MenuIconBase::SetIsDrawNumber(bool draw) {
  isDrawNumber = draw;
  if (badgeNumIcon) badgeNumIcon->SetIsDrawNumber(draw);
}

bool MenuIconBase::IsDrawNumber() const { return badgeNumIcon && badgeNumIcon->IsDrawNumber(); }

void MenuIconBase::OnEnable() {
  isRender = true;
  if (bInstallAnimation) {
    if (imageFilter) imageFilter->SetActive(false);
    if (imageFilterLight) imageFilterLight->SetActive(false);
  }
}

void MenuIconBase::OnDisable() {
  isRender = false;
  if (buttonImage) buttonImage->color = Color(1, 1, 1, 1);
}

void MenuIconBase::OnDestroy() {
  // Two icons that touched would otherwise keep each other alive.
  collideIcons.clear();
  iconCollideTime.clear();
  UIBase::OnDestroy();
}

void MenuIconBase::Update() {
  if (!IsEnableAutoUpdatePlayable() || !isAutoUpdatePlayableInfo || !isRender || isLauncher) return;
  const DateTime now = TAVRO::App::GameTimer::Now();
  if ((now - beforeAutoUpdateTime).TotalSeconds() < autoUpdateTimeInterval) return;
  if (isUpdatePlayableInfo) _UpdatePlayableInfo();
  beforeAutoUpdateTime = now;
}

Ref<GameObject> MenuIconBase::LimitPill() const {
  if (!limitTimeLabel) return nullptr;
  const Ref<Transform> parent = limitTimeLabel->transform()->parent();
  return parent && parent != transform() ? parent->gameObject() : limitTimeLabel->gameObject();
}

void MenuIconBase::UpdatePlayableInfo() {
  if (isUpdatePlayableInfo) _UpdatePlayableInfo();
}

void MenuIconBase::LongPress() {
  if (!drag) return;
  // A swipe of the pages that began on the icon is not a hold.
  if (appScroll && appScroll->IsDragging()) return;
  longPressProc.Stop();
  longPressProc = StartCoroutine(_LongPressProc());
}

Step MenuIconBase::_LongPressProc() {
  const Ref<AppIconDrag> finger = drag;
  SetButtonListener(button, nullptr);
  // The grids switch UI input off here, so the finger is read from the input system.
  OnLongPressStart.Invoke(this);
  const Vec3 restingScale = transform()->localScale;
  TweenScale::Begin(gameObject(), restingScale, restingScale * AppIconDrag::kHeldScale,
                    kMoveSeconds);
  finger->Hold(TouchPosition());
  co_await NextFrame();
  while (finger && IsTouchHeld(MultiInputSystem::GetTouchInfo())) {
    finger->Follow(TouchPosition());
    co_await NextFrame();
  }
  if (finger) finger->Release();
  EndLongPress();
  const Ref<MenuIconBase> self = this;
  if (exeUninstall) {
    AppMenuManager::UnInstallAppIcon(self);
  } else if (exeMoveDockApp) {
    AppMenuManager::MoveAppIconToDock(self);
  }
  // A dock that refuses the icon (full, or holding the app already) would leave it enlarged
  // where it was dropped: it settles back as an icon dropped anywhere else does.
  if (!self || hidden) co_return;
  TweenScale::Begin(gameObject(), transform()->localScale, restingScale, kMoveSeconds);
  co_await MoveDefaultPos();
}

void MenuIconBase::OnTriggerEnter2D(const Ref<Collider2D>& other) {
  if (!other) return;
  const Ref<GameObject> object = other->gameObject();
  if (IsDragging()) {
    if (object->tag == kUninstallTag) exeUninstall = true;
    if (object->tag == kDockTag) exeMoveDockApp = true;
  }
  const auto icon = object->GetComponent<MenuIconBase>();
  if (icon && std::ranges::find(collideIcons, icon) == collideIcons.end())
    collideIcons.push_back(icon);
}

void MenuIconBase::OnTriggerStay2D(const Ref<Collider2D>& other) {
  if (!other || !IsDragging()) return;
  const Ref<GameObject> object = other->gameObject();
  if (glm::distance(transform()->position(), object->transform()->position()) >= kReorderDistance)
    return;
  // One icon is timed at a time: resting on another starts its time afresh.
  const auto timed = iconCollideTime.find(object);
  if (timed == iconCollideTime.end()) {
    iconCollideTime = {{object, 0.0f}};
    return;
  }
  timed->second += Time::deltaTime();
  if (timed->second <= kReorderRestSeconds) return;
  const auto icon = object->GetComponent<MenuIconBase>();
  if (!icon) return;
  iconCollideTime.clear();
  AppMenuManager::ReOrderAppIcon(this, icon);
}

void MenuIconBase::OnTriggerExit2D(const Ref<Collider2D>& other) {
  // A collider destroyed meanwhile has left every contact it had.
  std::erase_if(iconCollideTime, [&](const auto& entry) {
    return !entry.first || (other && entry.first == other->gameObject());
  });
  std::erase_if(collideIcons, [&](const Ref<MenuIconBase>& icon) {
    return !icon || (other && icon->gameObject() == other->gameObject());
  });
  if (!other) return;
  const std::string& tag = other->gameObject()->tag;
  if (tag == kUninstallTag) exeUninstall = false;
  if (tag == kDockTag) exeMoveDockApp = false;
}

void MenuIconBase::EndLongPress() {
  OnLongPressEnd.Invoke(this);
  ShowButtonAtRest();
  ResetButtonPress();
  SetButtonListener(button, {this, &MenuIconBase::OnPressAction});
}

void MenuIconBase::ShowButtonAtRest() {
  if (animButton) animButton->Play(kButtonNormalClip);
  if (rect) rect->localScale = Vec3(1);
  if (buttonImage) buttonImage->color = Color(1, 1, 1, 1);
}

void MenuIconBase::ResetButtonPress() {
  // Switched off and on again, the button forgets the press it was showing.
  if (!button) return;
  SetEnable(button, false);
  SetEnable(button, true);
}

Ref<MenuIconBase> MenuIconBase::NearestCollideIcon() {
  if (collideIcons.empty()) return nullptr;
  const Vec3 here = transform()->position();
  // In whole hundredths, so that icons at the same distance keep their order.
  std::ranges::stable_sort(collideIcons, {}, [here](const Ref<MenuIconBase>& icon) {
    return static_cast<int>(glm::distance(here, icon->transform()->position()) * 100);
  });
  return collideIcons.front();
}

void MenuIconBase::SetPartsActive(bool active) {
  for (const Ref<Transform>& child : transform()->children())
    child->gameObject()->SetActive(active);
}

void MenuIconBase::HideIcon() {
  hidden = true;
  if (const auto pill = LimitPill()) bVisibleTimeLimit = pill->activeSelf();
  // Every part goes, not only the picture, the name and the badge: a state mark, the friend
  // badge or a glow left on would float over the empty place while the app is away.
  SetPartsActive(false);
  SetButtonInteractable(button, false);
  SetColliderEnabled(false);
  SetActiveReproduce(false);
}

void MenuIconBase::ShowIcon() {
  hidden = false;
  SetPartsActive(true);
  ShowButtonAtRest();
  SetButtonInteractable(button, true);
  SetColliderEnabled(true);
  // The parts that follow the stores come back only where they still hold.
  if (const auto pill = LimitPill()) pill->SetActive(bVisibleTimeLimit);
  for (const auto& mark :
       {BadgeEventIcon, iconComingSoon, transComplete, transSoldout, transEnded, reproduce}) {
    if (mark) mark->SetActive(false);
  }
  if (particleL) particleL->SetActive(ShowsGlow());
  if (particleBadgeFree)
    particleBadgeFree->SetActive(Data::SaveData::Instance().userData.IsEffect());
  SetActiveReproduce(true);
  UpdatePlayableInfo();
}

Step MenuIconBase::PlayInstallAnim() {
  if (!gameObject()->activeInHierarchy() || !animation) co_return;
  const Ref<Animation> anim = animation;
  bInstallAnimation = true;
  SetEnable(anim, true);
  if (anim->isPlaying()) anim->Stop("App_Install");
  // Without the clip there is nothing to wait for.
  if (anim->Play("App_Install"))
    co_await While([anim] { return anim && anim->IsPlaying("App_Install"); });
  if (anim) SetEnable(anim, false);
  bInstallAnimation = false;
}

void MenuIconBase::SetEnableButton(bool enable) { SetButtonInteractable(button, enable); }

void MenuIconBase::SetEnableLongPress(bool enable) {
  enableLongPress = enable;
  if (collider) collider->SetEnabled(enable);
}

void MenuIconBase::SetColliderEnabled(bool enabled) {
  if (!collider) return;
  collider->SetEnabled(enabled);
  collider->simulated = enabled;
}

Ref<Transform> MenuIconBase::Rect() const { return rect ? Ref<Transform>(rect) : transform(); }

void MenuIconBase::ResetInitPos() { initPos = transform()->anchoredPosition; }

void MenuIconBase::MovePosition(Vec2 target, float time, Action<> onMoveEnd) {
  moving.Stop();
  isMoving = true;
  if (collider) collider->SetEnabled(false);
  SetButtonInteractable(button, false);
  if (time <= 0) {
    transform()->anchoredPosition = target;
    FinishMove(onMoveEnd);
    return;
  }
  moving =
      StartCoroutine(MoveProc(transform()->anchoredPosition, target, time, std::move(onMoveEnd)));
}

Step MenuIconBase::MoveProc(Vec2 from, Vec2 target, float time, Action<> onMoveEnd) {
  for (float elapsed = 0; elapsed < time;) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    transform()->anchoredPosition = glm::mix(from, target, std::min(elapsed / time, 1.0f));
  }
  FinishMove(onMoveEnd);
}

void MenuIconBase::FinishMove(const Action<>& onMoveEnd) {
  isMoving = false;
  if (onMoveEnd) onMoveEnd();
  if (collider) collider->SetEnabled(true);
  SetButtonInteractable(button, true);
}

Step MenuIconBase::MoveDefaultPos(Action<> onMoveEnd, bool moveImmediate) {
  MovePosition(initPos, moveImmediate ? 0 : kMoveSeconds, std::move(onMoveEnd));
  do {
    co_await NextFrame();
  } while (isMoving);
}

void MenuIconBase::InitializeStatus() {
  moving.Stop();
  isMoving = false;
  transform()->anchoredPosition = initPos;
  if (const auto tween = GetComponent<TweenScale>()) SetEnable(tween, false);
  transform()->localScale = Vec3(1);
  longPressProc.Stop();
  if (drag) drag->Release();
  ResetButtonPress();
  SetButtonListener(button, {this, &MenuIconBase::OnPressAction});
  exeUninstall = false;
  exeMoveDockApp = false;
}

int MenuIconBase::BadgeFriendCount() const {
  return badgeNumFriend ? badgeNumFriend->BadgeCount() : 0;
}

void MenuIconBase::SetBadgeFriendCount(int count) {
  if (badgeNumFriend) badgeNumFriend->SetBadgeCount(count);
}

int MenuIconBase::BadgeCount() const { return badgeNumIcon ? badgeNumIcon->BadgeNum() : 0; }

void MenuIconBase::SetBadgeCount(int count) {
  if (badgeNumIcon) badgeNumIcon->SetBadgeNum(count);
}

void MenuIconBase::OnPressAction() {
  if (!enableOnPressAction) return;
  if (isPlaySoundOnPress) Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::DecideBig);
  PlayRegistButtonAction(isPlayLoadScene ? LoadScene() : true);
}

void MenuIconBase::PlayRegistButtonAction(bool isPlayedLoadScene) {
  // A press action may close what holds the icon, so run a copy.
  const std::vector<IconPressAction> actions = buttonPressAction;
  std::vector<Action<>> played;
  for (const IconPressAction& press : actions) {
    if (!isPlayedLoadScene && press.sceneLoadedOnly) continue;
    if (press.isPlayOneShot) played.push_back(press.action);
    if (press.action) press.action();
  }
  // A one-shot entry that waits for a press that opens an app stays until one does.
  std::erase_if(buttonPressAction, [&](const IconPressAction& press) {
    return press.isPlayOneShot && std::ranges::count(played, press.action) > 0;
  });
}

void MenuIconBase::RegistPressAction(Action<> action, bool isRefleshActions, bool isPlayOneShot,
                                     bool sceneLoadedOnly) {
  if (isRefleshActions) buttonPressAction.clear();
  if (std::ranges::any_of(buttonPressAction,
                          [&](const IconPressAction& press) { return press.action == action; }))
    return;
  buttonPressAction.push_back({std::move(action), isPlayOneShot, sceneLoadedOnly});
}

bool MenuIconBase::SubPressAction(const Action<>& action) {
  const auto found = std::ranges::find(buttonPressAction, action, &IconPressAction::action);
  if (found == buttonPressAction.end()) return false;
  buttonPressAction.erase(found);
  return true;
}

void MenuIconBase::SetLauncher() {
  isLauncher = true;
  isRemoveAppLoad = true;
  enableLongPress = false;
  SetEnableNameText(false);
}

bool MenuIconBase::LoadScene() {
  using OrbisUtil::Scene::SceneManager;
  if (loadSceneId == SceneId::Max || SceneManager::CurrentSceneId() == loadSceneId) return false;
  OpenAppScene();
  return true;
}

void MenuIconBase::OpenAppScene() {
  // The app's splash grows from the tapped icon.
  if (button) SplashScreen::ImagePosWorld(button->transform()->position());
  App::AppSceneManager::LoadAppScene(
      loadSceneId, splashTexType, nullptr,
      isRemoveAppLoad ? App::LoadOption::RemoveAppScene : App::LoadOption::None, nullptr);
}

}  // namespace TAVRO::SceneHome::UI::MenuIcon
