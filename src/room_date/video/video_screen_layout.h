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

}  // namespace TAVRO::RoomDate
