#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::SceneContacts {

/// The card app's header: the title, a back button that leads to the app below on the list and
/// one screen back elsewhere, the home button and the currency counters.
class ContactsHeaderViewController : public UIBase {
 public:
  Ref<Common::Header::TitleBase> titleBace() const { return title; }
  Ref<Common::Header::HeaderCommon> HeaderCommon() const { return headerCommon; }
  bool isAnim() const;
  bool IsTop() const { return isTop; }

  void Init(Action<> goHome, Action<> returnAction, Action<> returnActionTree,
            Action<> closeActionTree);
  void PlayReturnTop();
  void GoNext(Action<> action);
  void GoBack(Action<> action);
  void ResetBackBtn();
  void SetTitle(const std::string& titleCode);
  void HeaderReload();
  void CanBackBtn(bool isCanTap);
  void SetActive(bool isActive);

  /// The label of the back-to-app button: the app below, or the quest map when a lost dance
  /// battle sent the player here from the home.
  static std::string BackLabel();

 private:
  void RunReturnApp();

  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOutRoot;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOutUpperTab;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  OptionalRef<Common::Header::TitleBase> title;
  OptionalRef<GameObject> phone;
  OptionalRef<Graphic> backAppBtnRaycastTarget;
  OptionalRef<Graphic> backBtnRaycastTarget;
  Action<> OnHome;
  Action<> ReturnApp;
  bool isTop = true;
  FIELDS(ContactsHeaderViewController, animInOutRoot, anmInOutUpperTab, headerCommon, title, phone,
         backAppBtnRaycastTarget, backBtnRaycastTarget)
};

}  // namespace TAVRO::SceneContacts
