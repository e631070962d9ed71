#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"
#include "net/records/target_access.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::SceneContacts {

class ConfirmationAccessUI;

/// One item a node costs: its picture, name and count held, and the routes where more can be
/// had. A route that leaves the app has the tree reopen the node's dialog on the way back.
class ContactsTreeItemInfoModal : public UIBase {
 public:
  void Init(Action<> endAction, Action<> goSceneAction, Ref<BehaviourBase> host,
            Action<bool> headerViewAct);
  void Set(int itemId, Shared<Network::Response::TargetAccess::Target> access, int needNum);
  void Close();
  void ViewItemInfo();
  int RowCount() const { return static_cast<int>(rows.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void GoScene();
  Step CloseProc();
  Step ViewItemInfoProc();

  OptionalRef<Text> titleText;
  OptionalRef<Text> numText;
  OptionalRef<Text> nameText;
  OptionalRef<Text> closeBtnText;
  OptionalRef<Text> noneText;
  OptionalRef<Button> iconBtn;
  OptionalRef<Button> closeBtn;
  OptionalRef<RawImage> image;
  OptionalRef<GameObject> imageDefault;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  Ref<Transform> accessRootObj;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  Ref<GameObject> accessPrefab;
  Ref<BehaviourBase> host;
  Action<> closeAction;
  Action<> goSceneAction;
  Action<bool> headerViewAct;
  int itemId = 0;
  std::vector<Ref<ConfirmationAccessUI>> rows;
  FIELDS(ContactsTreeItemInfoModal, titleText, numText, nameText, closeBtnText, noneText, iconBtn,
         closeBtn, image, imageDefault, anim, accessRootObj, blur, accessPrefab)
};

}  // namespace TAVRO::SceneContacts
