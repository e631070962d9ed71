#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "engine/ui/graphics/canvas.h"
#include "net/master/master_collection.h"
#include "net/records/target_access.h"
#include "ui_common/how_to_get/confirmation_access_ui.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Modal {

/// Where one collection reward can be had, one row a place, each of which goes there. For a
/// reward that comes with a card it offers the card instead: its tree when it is owned, composing
/// it when its fragments suffice, else the routes to the card and to its fragments.
class ModalHowToGetReward : public UIBase {
 public:
  using Collection = Shared<Network::Response::MasterCollection::List>;
  using TargetAccess = Shared<Network::Response::TargetAccess>;

  /// Ends when the dialog is gone. With `bDestroyBySelect` a jump through a card route closes
  /// it; `onMoveScene` runs after every jump.
  Step Open(Collection collection, TargetAccess targetAccess, bool bDestroyBySelect, int charaId,
            Action<> onMoveScene);
  /// Rebuilds the rows for a newer answer of the server; the icon and title stay.
  void UpdateView(TargetAccess targetAccess);
  /// The back key's action.
  void Close() { bFinished = true; }
  /// Hides `image` until the server picture at `path` is there.
  void LoadImage(std::string path, Ref<RawImage> image);

  int CollectionId() const { return collection ? collection->collection_id : 0; }
  Ref<Canvas> GetCanvas() const { return canvas; }
  int SortingOrder() const { return canvas ? canvas->sortingOrder : 0; }
  void SetSortingOrder(int order);
  /// The rows on show, in order.
  const std::vector<Ref<SceneContacts::ConfirmationAccessUI>>& Items() const { return items; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawIcon(int charaId);
  /// The frame of a background picture, empty until `hasPicture` lets the picture load into it.
  void DrawBackground(bool hasPicture);
  void SetItem();
  void SetCardItem(int cardId);
  void SetCardRoutes(int cardId);
  void SetItemTargetAccess();
  Ref<SceneContacts::ConfirmationAccessUI> AddRow();
  void ClearRows();
  void ShowNone();
  /// Closes the dialog when asked to, then tells the caller.
  void AfterJump();

  std::vector<OptionalRef<Sprite>> iconTextures;  // By collection type; empty where none.
  Ref<GameObject> buttonHowToGetPrefab;
  Ref<::Common::Modal::ModalBlur> blur;
  OptionalRef<Canvas> canvas;
  Ref<Button> buttonOutSide;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textMessage;
  Ref<Button> buttonClose;
  OptionalRef<Image> iconReward;
  OptionalRef<GameObject> rectCostume;
  OptionalRef<RawImage> iconCostume;
  OptionalRef<GameObject> rectBG;
  OptionalRef<RawImage> iconBG;
  OptionalRef<GameObject> goUserIcon;
  OptionalRef<RawImage> imageUserIcon;
  OptionalRef<GameObject> goUserIconDefault;
  OptionalRef<GameObject> goIconFrame;
  OptionalRef<GameObject> goFrameDefault;
  OptionalRef<RawImage> imageFrame;
  OptionalRef<GameObject> goRareEffect;
  OptionalRef<GameObject> rectStill;
  OptionalRef<RawImage> iconStill;
  OptionalRef<GameObject> moveStillMark;
  OptionalRef<Text> textItemName;
  OptionalRef<Transform> scrollContent;
  OptionalRef<Text> textNone;
  OptionalRef<Text> textFragmentNum;
  FIELDS(ModalHowToGetReward, iconTextures, buttonHowToGetPrefab, blur, canvas, buttonOutSide,
         anmInOut, textTitle, textMessage, buttonClose, iconReward, rectCostume, iconCostume,
         rectBG, iconBG, goUserIcon, imageUserIcon, goUserIconDefault, goIconFrame, goFrameDefault,
         imageFrame, goRareEffect, rectStill, iconStill, moveStillMark, textItemName, scrollContent,
         textNone, textFragmentNum)

  bool bFinished = false;
  bool bOpened = false;
  std::vector<Ref<SceneContacts::ConfirmationAccessUI>> items;
  TargetAccess targetAccess;
  bool bDestroyBySelect = false;
  Action<> onMoveScene;
  Collection collection;
};

}  // namespace TAVRO::Modal
