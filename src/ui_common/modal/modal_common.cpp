#include "ui_common/modal/modal_common.h"

#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"

namespace TAVRO::Modal {
namespace {

// How far the title pushes the sentence down: the title's band, 100 high at 24 below the card's
// top, and the gap of 16 under it. Untitled, the sentence starts where the title would, so that it
// stands as far below the card's top as above the buttons.
constexpr float kTitleBandHeight = 116.0f;

}  // namespace

COMPONENT(ModalCommon)
COMPONENT(ModalCommonImage)

void ModalCommon::Awake() {
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, true);
    CanvasExtension::SetCanvasCamera(canvas);
    canvas->sortingLayerName = "ModalFront";
  }
  if (buttonBg) buttonBg->SetButtonInteractable(false);
}

void ModalCommon::Start() {
  bStarted = true;
  if (IsAutoFinish) waiting = StartCoroutine(WaitAndFinish());
}

// A scene that suspends itself deactivates its dialogs, which stops their steps and takes their
// back action; both come back here when it resumes. Without the step a press would mark the
// dialog finished and nothing would close it: it would cover the screen for good. Without the
// back action a back press would reach the screen under the dialog and close it while the dialog,
// which outlives scenes, still waits for an answer over whatever comes next.
void ModalCommon::OnEnable() {
  if (!bStarted || bFinished) return;
  const auto& stack = BackButtonManager::backActions();
  if (closeAction && std::find(stack.begin(), stack.end(), closeAction) == stack.end())
    BackButtonManager::SetBackAction(closeAction);
  if (IsAutoFinish && !waiting.IsRunning()) waiting = StartCoroutine(WaitAndFinish());
}

void ModalCommon::OnDisable() { BackButtonManager::DelBackAction(closeAction); }

void ModalCommon::OnDestroy() {
  UIBase::OnDestroy();
  BackButtonManager::DelItemBackAction(closeAction);
}

Step ModalCommon::WaitAndFinish() {
  while (!bFinished) co_await NextFrame();
  co_await Finish();
}

// Closing ends the answers: a press during the out clip would answer a second time. The flag is
// not bFinished, which would make the waiting step close the dialog once more.
Step ModalCommon::Finish(Action<> onFinish) {
  bClosing = true;
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  onFinish();
  Destroy(gameObject());
}

// The back action goes at the answer, wherever it lies, not when the dialog is gone: a caller
// that closes its own screen in the action takes that screen's back action off the top only, and
// with this dialog's still above it the screen's would stay behind and a back press would do
// nothing. The back key has popped it already; a button or the background have not. Once answered
// the dialog takes no second answer: the back key after a button (or a button that is not
// one-shot) would run another action, as a cancel after a confirmed purchase.
Action<> ModalCommon::OnClick(Action<> action) {
  return {this, [this, action] {
            if (bFinished || bClosing) return;
            BackButtonManager::DelItemBackAction(closeAction);
            action();
            bFinished = true;
          }};
}

void ModalCommon::BindBackKey(Action<> action) {
  closeAction = OnClick(std::move(action));
  BackButtonManager::SetBackAction(closeAction);
}

// Without a title the sentence moves up into the title's band, so that no empty space is left
// above it; with one again it moves back.
void ModalCommon::SetTitle(std::string title) {
  const bool titled = !title.empty();
  if (goTitle && goTitle->activeSelf() != titled) {
    goTitle->SetActive(titled);
    if (textSentence) {
      const Ref<Transform>& rect = textSentence->transform();
      const float shift = titled ? -kTitleBandHeight : kTitleBandHeight;
      rect->SetOffsetMax(rect->offsetMax() + Vec2(0, shift));
    }
  }
  SetText(textTitle, std::move(title));
}

void ModalCommon::InitNoButton(std::string title, std::string sentence) {
  SetTitle(std::move(title));
  SetText(textSentence, std::move(sentence));
  SetActive(buttonPositive, false);
  SetActive(buttonNegative, false);
}

void ModalCommon::Init1Button(std::string title, std::string sentence, std::string buttonText,
                              Action<> action, bool bOneShot) {
  BindBackKey(action);
  SetTitle(std::move(title));
  SetText(textSentence, std::move(sentence));
  if (buttonPositive) buttonPositive->Init(std::move(buttonText), OnClick(action), bOneShot);
  SetActive(buttonNegative, false);
}

void ModalCommon::Init2Button(std::string title, std::string sentence,
                              std::string buttonTextNegative, Action<> actionNegative,
                              std::string buttonTextPositive, Action<> actionPositive,
                              bool bOneShotNegative, bool bOneShotPositive,
                              bool isBackButtonPositive) {
  BindBackKey(isBackButtonPositive ? actionPositive : actionNegative);
  SetTitle(std::move(title));
  SetText(textSentence, std::move(sentence));
  SetActive(buttonNegative, true);
  if (buttonNegative) {
    buttonNegative->Init(std::move(buttonTextNegative), OnClick(actionNegative), bOneShotNegative);
  }
  if (buttonPositive) {
    buttonPositive->Init(std::move(buttonTextPositive), OnClick(actionPositive), bOneShotPositive);
  }
}

void ModalCommon::SetBgButtonListener(Action<> action, bool bOneShot) {
  if (!buttonBg) return;
  buttonBg->SetButtonInteractable(true);
  buttonBg->SetButtonListener(OnClick(std::move(action)), bOneShot);
}

std::optional<std::string> ModalCommon::GetButtonText(bool bPositive) const {
  const Ref<Button> button = bPositive ? buttonPositive : buttonNegative;
  if (!button || !button->Text()) return std::nullopt;
  return button->Text()->text;
}

Ref<Text> ModalCommon::ButtonLabel(bool bPositive) const {
  const Ref<Button> button = bPositive ? buttonPositive : buttonNegative;
  return button ? button->Text() : nullptr;
}

bool ModalCommon::isPlayAnim() const { return anmInOut && anmInOut->IsPlaying(); }

void ModalCommonImage::InitImage1Button(std::string title, std::string sentence,
                                        Ref<Texture> texture, std::string buttonText,
                                        Action<> action, bool bOneShot) {
  Init1Button(std::move(title), "", std::move(buttonText), std::move(action), bOneShot);
  CommonInit(std::move(sentence), std::move(texture));
}

void ModalCommonImage::InitImage2Button(std::string title, std::string sentence,
                                        Ref<Texture> texture, std::string buttonTextNegative,
                                        Action<> actionNegative, std::string buttonTextPositive,
                                        Action<> actionPositive, bool bOneShotNegative,
                                        bool bOneShotPositive) {
  Init2Button(std::move(title), "", std::move(buttonTextNegative), std::move(actionNegative),
              std::move(buttonTextPositive), std::move(actionPositive), bOneShotNegative,
              bOneShotPositive, false);
  CommonInit(std::move(sentence), std::move(texture));
}

void ModalCommonImage::CommonInit(std::string sentence, Ref<Texture> texture) {
  SetActive(textSentence, false);
  SetActive(goTextureRoot, true);
  SetText(textSentenceTexture, std::move(sentence));
  SetTexture(image, texture);
}

}  // namespace TAVRO::Modal
