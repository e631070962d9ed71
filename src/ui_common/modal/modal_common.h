#pragma once

#include <string>

#include "core/animation/animation_in_out.h"
#include "core/ui/blur/modal_blur.h"
#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::Modal {

/// The text dialog: a title, a sentence and up to two buttons, with the back key bound to one of
/// them. A press runs the caller's action at once, while the dialog still shows; on the next
/// frame the dialog plays its out clip and destroys itself, unless the caller cleared
/// IsAutoFinish in the frame it opened it and runs Finish itself.
class ModalCommon : public UIBase {
 public:
  void InitNoButton(std::string title, std::string sentence);
  void Init1Button(std::string title, std::string sentence, std::string buttonText, Action<> action,
                   bool bOneShot = true);
  void Init2Button(std::string title, std::string sentence, std::string buttonTextNegative,
                   Action<> actionNegative, std::string buttonTextPositive, Action<> actionPositive,
                   bool bOneShotNegative = true, bool bOneShotPositive = true,
                   bool isBackButtonPositive = false);
  /// An empty title hides the title area.
  void SetTitle(std::string title);
  /// A tap on the background runs the action and closes the dialog.
  void SetBgButtonListener(Action<> action, bool bOneShot = true);
  /// Takes the back action off the stack, runs the action, then marks the dialog finished. Once
  /// finished or closing it does nothing, so no second answer can run.
  Action<> OnClick(Action<> action);
  /// Plays the out clip, runs `onFinish` and destroys the dialog.
  Step Finish(Action<> onFinish = nullptr);

  /// Null when that button is missing.
  std::optional<std::string> GetButtonText(bool bPositive) const;
  /// The button's label, or none when that button or its label is missing.
  Ref<Text> ButtonLabel(bool bPositive) const;
  bool isPlayAnim() const;
  Ref<Canvas> Canvas() const { return canvas; }
  bool IsFinished() const { return bFinished; }

  bool IsAutoFinish = true;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  OptionalRef<engine::Canvas> canvas;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  OptionalRef<Button> buttonBg;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anmInOut;
  OptionalRef<GameObject> goTitle;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textSentence;
  OptionalRef<Button> buttonPositive;
  OptionalRef<Button> buttonNegative;

 private:
  Step WaitAndFinish();
  void BindBackKey(Action<> action);

  Action<> closeAction;
  bool bFinished = false;
  bool bClosing = false;  // Finish has begun.
  bool bStarted = false;
  Coroutine waiting;
  FIELDS(ModalCommon, canvas, blur, buttonBg, anmInOut, goTitle, textTitle, textSentence,
         buttonPositive, buttonNegative, closeAction, IsAutoFinish)
};

/// The text dialog with a picture, whose sentence shows beside it.
class ModalCommonImage : public ModalCommon {
 public:
  void InitImage1Button(std::string title, std::string sentence, Ref<Texture> texture,
                        std::string buttonText, Action<> action, bool bOneShot = true);
  /// The back key is always the negative button.
  void InitImage2Button(std::string title, std::string sentence, Ref<Texture> texture,
                        std::string buttonTextNegative, Action<> actionNegative,
                        std::string buttonTextPositive, Action<> actionPositive,
                        bool bOneShotNegative = true, bool bOneShotPositive = true);
  void CommonInit(std::string sentence, Ref<Texture> texture);

 private:
  OptionalRef<GameObject> goTextureRoot;
  OptionalRef<Text> textSentenceTexture;
  OptionalRef<RawImage> image;
  FIELDS(ModalCommonImage, goTextureRoot, textSentenceTexture, image)
};

}  // namespace TAVRO::Modal
