#pragma once

#include "core/ui/ui_base.h"
#include "debug/developer_scenes.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"

namespace UI {
class EmojiText;
}

/// A developers' scene of the UI basics: a button that turns its label red on every press, a
/// one-shot button, one that disables itself, a picture downloaded from the content server, and a
/// text with inline pictures, sizes, shakes and colours.
class Test_UI : public UIBase {
 public:
  /// The picture's place on the content server.
  static constexpr const char* kPicturePath = "General_img/Debug/TestUiPicture.png";
  static constexpr const char* kEmojiLine =
      "あ<size=50><shake>い</shake></size><b>う</b><img id=hand><i>え</i>"
      "<color=#ff0000ff>お</color><img id=hand>";
  static constexpr const char* kEmojiSecondLine = "<img id=hand2>";

 protected:
  void Awake() override;
  void Start() override;

 private:
  Step Run();
  /// The picture's texture, or none when the download fails or the file is no picture.
  StepOf<Ref<Texture>> LoadPicture();

  Ref<Text> textImage;
  Ref<Button> button;
  Ref<Text> textButton;
  Ref<Button> buttonOneShot;
  Ref<Text> textOneShot;
  Ref<Button> buttonInteractable;
  Ref<Text> textInteractable;
  Ref<UI::EmojiText> emojiText;
  Ref<RawImage> rawImage;
  FIELDS(Test_UI, textImage, button, textButton, buttonOneShot, textOneShot, buttonInteractable,
         textInteractable, emojiText, rawImage)
};
