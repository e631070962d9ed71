#pragma once

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/text/emoji_text.h"
#include "data/items/item_data_manager.h"
#include "engine/ui/graphics/canvas.h"
#include "net/master/master_collection.h"
#include "net/master/master_shop.h"
#include "ui_common/items/item_s_ui.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Modal {

/// An item's name, picture and description. The close button, a tap beside it and the back key
/// close it.
class ModalDetailItem : public UIBase {
 public:
  void Init(Shared<Data::ItemData> itemData);
  /// Fills the dialog with a sample item, whatever the id, to try its layout.
  void Initialize(int itemId);
  /// A shop lineup: its picture, or the icon of the collection it gives.
  void InitByLineup(Shared<Network::Response::MasterShop::List::Lineup> lineup);
  /// A collection reward, drawn by the item icon.
  void InitByCollection(Shared<Network::Response::MasterCollection::List> collection);
  void Close() { bFinished = true; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override { StartCoroutine(Run()); }

 private:
  Step Run();

  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<Canvas> canvas;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<::UI::EmojiText> textItemName;
  OptionalRef<::UI::EmojiText> textSentence;
  OptionalRef<RawImage> imageItemIcon;
  OptionalRef<GameObject> imageItemIconDefault;
  OptionalRef<Button> buttonClose;
  OptionalRef<Button> buttonBlackBase;
  OptionalRef<Common::Item::ItemSUI> itemS;
  bool bFinished = false;
  OptionalRef<Texture> testItemTexture;
  FIELDS(ModalDetailItem, blur, canvas, anmInOut, textItemName, textSentence, imageItemIcon,
         imageItemIconDefault, buttonClose, buttonBlackBase, itemS, testItemTexture)
};

}  // namespace TAVRO::Modal
