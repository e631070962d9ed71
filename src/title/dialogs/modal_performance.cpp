#include "title/dialogs/modal_performance.h"

#include "core/fade/fade.h"
#include "core/input/back_button_manager.h"
#include "core/ui/canvas_extension.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Common::Loading::LoadingManager;

constexpr std::string_view kFadeLayer = "Modal";
constexpr int kFadeOrder = 100;

}  // namespace

COMPONENT(ModalPerformance)

void ModalPerformance::Awake() {
  if (canvas) {
    CanvasExtension::SetCanvasCamera(canvas);
    ++canvas->sortingOrder;
  }
  backAction = {this, &ModalPerformance::OnOk};
}

void ModalPerformance::OnEnable() {
  BackButtonManager::SetBackAction(backAction);
  PerformanceViewController::OnEnable();
}

void ModalPerformance::OnDisable() { BackButtonManager::DelBackAction(backAction); }

void ModalPerformance::Start() { StartCoroutine(PlayIn()); }

Step ModalPerformance::PlayIn() {
  LoadingManager::SetTouchBlock(true);
  if (anmInOut) co_await anmInOut->In();
  LoadingManager::SetTouchBlock(false);
}

void ModalPerformance::SetToggle(const Ref<Option::System::SystemToggle>& toggle, int index) {
  PerformanceViewController::SetToggle(toggle, index);
  if (!toggle) return;
  toggle->OnToggleChange = {this, [this, toggle, index](bool on) {
                              if (toggle) toggle->SetIsInteractable(!on);
                              if (!on || ToInt(currentPerformanceType) == index) return;
                              currentPerformanceType = static_cast<PerformanceType>(index);
                              StartCoroutine(ChangeResolution());
                            }};
}

// A level chosen here is applied at once. OK goes through the view's own OK before closing: the
// still and effect switches are kept only there, and closing alone would drop what the player set
// on them while the dialog showed it set.
void ModalPerformance::OnOk() {
  if (bClosing) return;
  bClosing = true;
  DidDecide = {this, [this] { StartCoroutine(Close()); }};
  PerformanceViewController::OnOk();
}

// The fade has to cover this dialog too while the resolution changes.
Step ModalPerformance::ChangeResolution() {
  const Ref<Canvas> fade = ::UI::Fade::Canvas();
  const std::string layer = fade ? fade->sortingLayerName : "";
  const int order = fade ? fade->sortingOrder : 0;
  if (fade) {
    fade->sortingLayerName = kFadeLayer;
    fade->sortingOrder = kFadeOrder;
  }
  co_await PerformanceViewController::ChangeResolution();
  LoadingManager::SetTouchBlock(false);
  if (fade) {
    fade->sortingLayerName = layer;
    fade->sortingOrder = order;
  }
}

Step ModalPerformance::Close() {
  LoadingManager::SetTouchBlock(true);
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  LoadingManager::SetTouchBlock(false);
  Destroy(gameObject());
}

}  // namespace TAVRO::SceneTitle
