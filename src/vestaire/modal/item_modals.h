#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/raw_image.h"
#include "net/master/master_collection.h"

namespace TAVRO::SceneVestaire::UI {
class VestaireModalManager;
}

namespace TAVRO::SceneVestaire::Modal {

/// A dialog of the dress-up screen that closes over its own out clip and then tells its opener.
/// The closing runs on the screen's dialog manager, which outlives the hidden dialog.
class VestaireSheetModal : public UIBase {
 public:
  void Initialize(Action<> end_action, Ref<UI::VestaireModalManager> mng);
  /// Shows the dialog and plays its in clip.
  Step In();
  /// Plays the out clip with the blur held off, so that the screen behind stays dimmed until the
  /// dialog is gone.
  Step Out();
  void Close();

 protected:
  virtual void OnInitialize() {}

 private:
  Step CloseProc();

  OptionalRef<::Common::Modal::ModalBlur> modalBlur;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<Button> closeButton;
  FIELDS(VestaireSheetModal, modalBlur, animInOut, closeButton)

  Action<> endAction;
  Weak<UI::VestaireModalManager> modalManager;
};

/// How a collection item is had: its name, and a way into the enhance tree of the card that
/// grants it.
class HowToGetItemModal : public VestaireSheetModal {
 public:
  using Collection = Shared<Network::Response::MasterCollection::List>;

  void Set(Collection collection);
  /// With the item's card owned: its enhance tree, opened at the item; otherwise only a sound.
  void OnClickCardTree();

 protected:
  void OnInitialize() override;

 private:
  OptionalRef<Text> titleText;
  OptionalRef<Text> howToText;
  OptionalRef<Text> itemNameText;
  OptionalRef<RawImage> itemIconImage;
  OptionalRef<Button> getTreeButton;
  FIELDS(HowToGetItemModal, titleText, howToText, itemNameText, itemIconImage, getTreeButton)

  Collection itemParam;
};

/// An illustration shown large over a black base; a tap anywhere closes it.
class BigScaleIllustrationModal : public VestaireSheetModal {
 public:
  void SetIllustration(Ref<Texture> texture);

 protected:
  void OnInitialize() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBackKey();

  OptionalRef<Button> blackBase;
  OptionalRef<RawImage> illustration;
  FIELDS(BigScaleIllustrationModal, blackBase, illustration)
};

}  // namespace TAVRO::SceneVestaire::Modal
