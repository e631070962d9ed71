#pragma once

#include <string_view>
#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/behaviour/behaviour_singleton.h"
#include "data/home/app_icon_paths.h"
#include "data/home/event_icon_manager.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/enums/home.h"
#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::SceneHome::UI::MenuIcon {
class MenuIconBase;
}

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::Launcher {

/// The quick-launch bar: a small button on the apps' screens that slides in a panel with the
/// quest, gacha, card and mission apps and the current event, so that the player can go from one
/// app straight to another. A pressed icon's app takes the place of the one on screen; home
/// closes them all.
///
/// It is placed with the home scene and outlives it. Features show or hide its button with
/// SetEnable; every static member does nothing, or answers false, while there is none. None of
/// them makes one: a bar made on first use would have none of its parts, fail as it wakes, and
/// stay the instance, so that the home's own bar would take itself for a copy and go.
class Launcher : public BehaviourSingleton<Launcher> {
 public:
  using Icon = SceneHome::UI::MenuIcon::MenuIconBase;
  using TexType = Home::AppIconPaths::TexType;

  static constexpr std::string_view CanvasSortingLayer = "Modal_Home";
  static constexpr int SlotCount = 5;

  static bool IsExist() { return IsExistInstance(); }
  /// The launcher button is shown.
  static bool Enable();
  static void SetEnable(bool enable);
  static bool IsOpenLauncher();
  static bool IsOpen() { return IsOpenLauncher(); }
  static void OnOpenLauncher(Action<> action);
  static void OnCloseLauncher(Action<> action);
  /// Makes the fixed icons the first time, and the event icon anew each time.
  static Step Initialize();
  /// With `enable_tap_block`, taps are held off while the panel slides out.
  static Step Close(bool enable_tap_block);
  /// The active event icons that pass the filter of a caller: the quest map asks (false, true,
  /// false), the bar (true, false, true).
  static Data::Rows<Data::EventIconData> GetEventIcons(bool bIncludeRevivalGacha, bool bQuestMap,
                                                       bool bLauncher);
  /// Runs the action whenever one of the bar's icons is pressed.
  static void RegistOnPressIconEvent(Action<> action, bool isPlayOneShot, bool sceneLoadedOnly);
  static void UnRegistOnPressIconEvent(const Action<>& action);

  const std::vector<Ref<Icon>>& Icons() const { return icons; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  /// The refresh step: the fixed icons the first time, the event icon anew each time.
  Step _Initialize();
  void CreateMenuIcon(Network::HomeIcon app_type, int eventId);
  void RemoveEventIcon();
  Ref<Icon> GetEventMenuIcon() const;
  /// The slot and the mark that the next icon takes; none when all are taken.
  Ref<Transform> GetIconRoot() const;
  Ref<Image> GetActiveMark() const;
  void OnLauncherButton();
  void OnCloseButton();
  void OnHomeButton();
  void OnHelpButton();
  void CloseAction();
  Step OpenProc();
  Step CloseProc(bool enable_tap_block);
  bool IsAnimating() const;

  // Without the canvas the buttons do nothing and nothing is sorted; without the slide the panel
  // never opens.
  OptionalRef<Canvas> canvas;
  Ref<::Common::Modal::ModalBlur> modalBlur;
  OptionalRef<Transform> launcherRoot;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  Ref<Button> buttonLauncher;
  Ref<Button> buttonClose;
  Ref<Button> buttonHome;
  Ref<Button> buttonHelp;
  Ref<Text> textEventIconNone;
  Ref<Transform> iconRoot01;
  Ref<Transform> iconRoot02;
  Ref<Transform> iconRoot03;
  Ref<Transform> iconRoot04;
  Ref<Transform> iconRoot05;
  Ref<Image> activeMarkRoot1;
  Ref<Image> activeMarkRoot2;
  Ref<Image> activeMarkRoot3;
  Ref<Image> activeMarkRoot4;
  Ref<Image> activeMarkRoot5;
  std::vector<Ref<Transform>> iconRoots;
  std::vector<Ref<Image>> iconActiveMarks;
  std::vector<Ref<Icon>> icons;
  Action<> onOpenLauncher;
  Action<> onCloseLauncher;
  bool isInitialized = false;
  bool isOpenLauncher = false;
  bool animating = false;
  bool isHelpOpen = false;
  /// The phone frame's render type from before the bar opened.
  SceneHome::UI::PhoneUIManager::RenderType prevPhoneRenderType =
      SceneHome::UI::PhoneUIManager::RenderType::Invalid;
  FIELDS(Launcher, canvas, modalBlur, launcherRoot, animInOut, buttonLauncher, buttonClose,
         buttonHome, buttonHelp, textEventIconNone, iconRoot01, iconRoot02, iconRoot03, iconRoot04,
         iconRoot05, activeMarkRoot1, activeMarkRoot2, activeMarkRoot3, activeMarkRoot4,
         activeMarkRoot5)
};

}  // namespace TAVRO::Launcher
