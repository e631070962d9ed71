#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_base.h"
#include "engine/anim/animation.h"

namespace TAVRO::RoomDate {

class RoomDateVideoStampHukidasiUI;

/// One tile of the call: the part of the booths' shared picture that its camera draws, or the
/// character's icon, with a name, a talking frame, a speech bubble and an enlarge button.
class VideoScreenLayout : public UIBase {
 public:
  void SetTexture(const Ref<Texture>& texture) { UIBase::SetTexture(image, texture); }
  Rect uvRect() const { return image ? image->uvRect : Rect{0, 0, 1, 1}; }
  void SetUvRect(Rect rect);
  bool IsTalk() const { return talkFram && talkFram->activeSelf(); }
  void SetName(std::string name);
  void TalkSet(bool isOn);
  void SetIconMode(bool isIconMode);
  bool IsIconMode() const { return iconMode && iconMode->activeSelf(); }
  void ScaleIconActive(bool isActive);
  void SetScalBtn(Action<> action) { SetButtonListener(scalBtn, std::move(action)); }
  void SetScalTex(bool isPlus);
  void SetStamp(std::string stampName);
  void SetIcon(const Ref<Texture>& icon) { UIBase::SetTexture(iconImage, icon); }

 private:
  OptionalRef<GameObject> talkFram;
  OptionalRef<GameObject> talkMark;
  OptionalRef<GameObject> iconMode;
  OptionalRef<RawImage> iconImage;
  OptionalRef<Animation> iconAnim;
  OptionalRef<Image> iconScale;
  OptionalRef<Text> nameText;
  OptionalRef<RawImage> image;
  OptionalRef<Button> scalBtn;
  OptionalRef<RoomDateVideoStampHukidasiUI> stamp;
  std::vector<Ref<Sprite>> scalTex;
  FIELDS(VideoScreenLayout, talkFram, talkMark, iconMode, iconImage, iconAnim, iconScale, nameText,
         image, scalBtn, stamp, scalTex)
};

/// The group tile that stands for the callers from the fourth on while one tile is enlarged: their
/// icons and how many they are.
class VideoScreenLayoutMulti : public UIBase {
 public:
  /// Shows `num` icons, making more from the first as needed, and "あと{0}人".
  void SetIconNum(int num);
  /// The pictures of the icons, in order.
  void SetIcons(const std::vector<Ref<Texture>>& pictures);
  /// The booths' shared picture behind the icons, when the tile shows one, and the part shown.
  void SetPicture(const Ref<Texture>& texture) { UIBase::SetTexture(image, texture); }
  Rect uvRect() const { return image ? image->uvRect : Rect{0, 0, 1, 1}; }
  void SetUvRect(Rect rect) {
    if (image) image->uvRect = rect;
  }

 private:
  Ref<RawImage> iconChara;
  OptionalRef<RawImage> image;
  OptionalRef<Text> charaNumText;
  std::vector<Ref<RawImage>> iconList;
  FIELDS(VideoScreenLayoutMulti, iconChara, image, charaNumText)
};

}  // namespace TAVRO::RoomDate
