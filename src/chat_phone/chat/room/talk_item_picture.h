#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/layout/layout_element.h"

namespace TAVRO::Chat::Room {

/// The picture or movie thumbnail inside a chat bubble. One not yet bought is drained of colour
/// and carries its price in Nocta cards.
class TalkItemPicture : public UIBase {
 public:
  /// Ends when the picture has arrived or failed to; at once with `bImmediate`.
  Step SetImage(std::string path, bool bImmediate, bool bBought);
  /// The thumbnail, with the play mark over it.
  Step SetMovie(std::string thumbnailPath, bool bImmediate, bool bBought);
  /// A tap plays the select sound and calls `action`.
  void SetOnClick(Action<> action);
  /// A price below 1 shows the picture as bought.
  void SetCost(int cost);

 private:
  void Awake() override;

  Ref<RawImage> imagePicture;
  Ref<Button> buttonPitcure;
  Ref<GameObject> goPlayMark;
  Ref<GameObject> goCostRoot;
  Ref<Text> textCost;
  OptionalRef<LayoutElement> layoutPicture;
  Action<> onClick;
  FIELDS(TalkItemPicture, imagePicture, buttonPitcure, goPlayMark, goCostRoot, textCost,
         layoutPicture)
};

}  // namespace TAVRO::Chat::Room
