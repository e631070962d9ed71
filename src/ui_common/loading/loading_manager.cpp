/*
 * Drives one shared loading overlay, one download bar and one still of the screen through static
 * calls. The showing calls create the overlay and the bar from their prefabs when there is none,
 * while queries and progress writes look for an existing one and otherwise leave the screen alone.
 * The counts, the splash flag and the capture events sit in a global state apart from the
 * component. A still is taken by CaptureScreen, put on the overlay by SetVisibleImage and
 * destroyed when the overlay hides.
 */
#include "ui_common/loading/loading_manager.h"

#include "content/localize/localize_manager.h"
#include "core/behaviour/layer.h"
#include "core/input/tap_effect_manager.h"
#include "core/scene/restart.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "ui_common/loading/loading_ui.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Common::Loading {
namespace {

constexpr std::string_view kLoadingPath = "Loading/Loading_UI";
constexpr std::string_view kProgressBarPath = "Loading/Loading_ProgressBar_UI";

struct LoadingState {
  bool isSplash = false;
  int maxProgress = 0;
  int currentProgress = 0;
  Event<> willCapture;
  Event<> didCapture;
};

LoadingState& State() { return Global<LoadingState>(); }

template <class T>
Ref<T> CreateChild(std::string_view path) {
  const Ref<GameObject> copy = BehaviourBase::Instantiate(Resources::Require<GameObject>(path),
                                                          LoadingManager::Instance()->transform());
  return copy->GetComponent<T>();
}

}  // namespace

COMPONENT(LoadingManager)
RESET_ON_RESTART(Loading, &LoadingManager::Reset)

void LoadingManager::Awake() {
  // The base runs first because IsDestroy is read right after it; an instance so marked leaves
  // before it subscribes to the capture events.
  BehaviourSingleton::Awake();
  if (IsDestroy) return;
  WillCapture().AddListener({this, [] { ::UI::TapEffectManager::SetEnable(false); }});
  DidCapture().AddListener({this, [] { ::UI::TapEffectManager::SetEnable(true); }});
}

Ref<LoadingUI> LoadingManager::Overlay() {
  const Ref<LoadingManager> self = Instance();
  // Made on first use and then kept: hiding deactivates the overlay, it does not destroy it.
  if (!self->loadingUI) self->loadingUI = CreateChild<LoadingUI>(kLoadingPath);
  return self->loadingUI.get();
}

Ref<LoadingUI> LoadingManager::ExistingOverlay() {
  return IsExistInstance() ? Instance()->loadingUI.get() : nullptr;
}

namespace {

// Reset does not set this back, so a caller compares two readings instead of expecting a given
// number.
int64_t& SimpleLoadingCalls() {
  static int64_t calls = 0;
  return calls;
}

}  // namespace

int64_t LoadingManager::SimpleLoadingChanges() { return SimpleLoadingCalls(); }

void LoadingManager::SetSimpleLoading(bool visible, bool bBlackFilter, bool bTapBlocker,
                                      bool bProgress) {
  // Counted before anything else, so a call that leaves the overlay looking the same still counts
  // as a change.
  ++SimpleLoadingCalls();
  const Ref<LoadingUI> overlay = Overlay();
  // Splash wins over a hide: with it set, SetSimpleLoading(false) takes the showing path and still
  // applies the filter, blocker and indicator arguments.
  const bool shown = visible || IsSplash();
  overlay->gameObject()->SetActive(shown);
  if (!shown) {
    // The image goes transparent and lets go of the texture before ForgetCapture destroys it. The
    // zero alpha also makes IsScreenCapVisible false; otherwise the next show would force the
    // black filter on.
    UIBase::SetColor(overlay->image, Color::White().WithAlpha(0));
    UIBase::SetTexture(overlay->image, nullptr);
    ForgetCapture();
    return;
  }
  // A still on show forces the filter on whatever the caller passed, and with the filter on the
  // chosen indicator loses its goLoadingBase.
  const bool blackFilter = IsScreenCapVisible() || bBlackFilter;
  overlay->goBlackFilter->SetActive(blackFilter);
  overlay->tapBlocker->gameObject()->SetActive(bTapBlocker);
  const Ref<LoadingObj> indicator = bProgress ? overlay->progressObj : overlay->normalObj;
  SetActive(indicator->goLoadingBase, !blackFilter);
  // SetTouchBlock(true) leaves this root switched off, so a normal show has to switch it on again.
  overlay->goUiRoot->SetActive(true);
  overlay->progressObj->gameObject()->SetActive(bProgress);
  overlay->normalObj->gameObject()->SetActive(!bProgress);
}

void LoadingManager::SetTouchBlock(bool flag) {
  // The order matters: SetSimpleLoading switches goUiRoot on, so the root can be hidden only
  // afterwards.
  SetSimpleLoading(flag, false, true, false);
  if (flag) Overlay()->goUiRoot->SetActive(false);
}

void LoadingManager::Reset() {
  // While the splash flag is set this does not hide the overlay, and Reset leaves that flag and
  // the counts as they are.
  SetTouchBlock(false);
  VisibleLoadingProgress(false);
}

void LoadingManager::ForgetCapture() {
  const Ref<LoadingManager> self = Instance();
  // The manager owns the captured texture, so it is destroyed here and not merely let go.
  if (self->textureScreen) Destroy(self->textureScreen.get());
  self->textureScreen = nullptr;
}

Step LoadingManager::CaptureScreen() {
  ForgetCapture();
  WillCapture().Invoke();
  // Listeners of WillCapture have until the end of this frame to hide what must not be in the
  // picture; DidCapture follows once it is taken.
  co_await EndOfFrame();
  Instance()->textureScreen = engine::Renderer::CaptureTexture();
  DidCapture().Invoke();
}

void LoadingManager::SetVisibleImage() {
  const Ref<LoadingUI> overlay = ExistingOverlay();
  const Ref<Texture> picture = IsExistInstance() ? Instance()->textureScreen.get() : nullptr;
  // Needs both an overlay already created and a still already taken; with either missing nothing
  // changes.
  if (!overlay || !picture) return;
  UIBase::SetTexture(overlay->image, picture);
  UIBase::SetColor(overlay->image, Color::White());
}

Step LoadingManager::SetScreenCaptureLoading(bool bProgress) {
  if (IsViewSimple()) co_return;
  // Taken while the overlay is still inactive, so that the overlay is not part of its own
  // background.
  co_await CaptureScreen();
  SetVisibleImage();
  SetSimpleLoading(true, true, true, bProgress);
}

Ref<Slider> LoadingManager::WriteProgressCount() {
  const Ref<LoadingUI> overlay = ExistingOverlay();
  // Without an overlay the setters still store their numbers and skip the slider. With current 0
  // and max 1 the text reads "0/1".
  if (!overlay) return nullptr;
  const LoadingState& state = State();
  UIBase::SetText(overlay->progressObj->textProgressNum,
                  fmt::format("{}/{}", state.currentProgress, state.maxProgress));
  return overlay->progressObj->sliderProgress.get();
}

void LoadingManager::SetProgressMax(int max) {
  State().maxProgress = max;
  if (const Ref<Slider> slider = WriteProgressCount()) slider->maxValue = static_cast<float>(max);
}

void LoadingManager::SetProgressCurrent(int current) {
  State().currentProgress = current;
  if (const Ref<Slider> slider = WriteProgressCount())
    slider->SetValueWithoutNotify(static_cast<float>(current));
}

// Nothing stops the count at the maximum; the caller has to match its steps to SetProgressMax.
void LoadingManager::AddProgressCount() { SetProgressCurrent(State().currentProgress + 1); }

void LoadingManager::SetProgressText(const std::string& text) {
  const Ref<LoadingUI> overlay = ExistingOverlay();
  const Ref<Text> caption = overlay ? overlay->progressObj->textProgress.get() : nullptr;
  if (!caption) return;
  // Shortened once for the size the caption has now; a later change of size does not fit it again.
  UIBase::SetText(caption, MessageUtility::GetEllipsis(
                               text, caption, caption->transform()->rect().size(), 1, false));
}

void LoadingManager::VisibleLoadingProgress(bool visible) {
  const Ref<LoadingManager> self = Instance();
  if (!visible) {
    // Unlike the overlay, a hidden bar is destroyed, so the next show gets a new one that starts
    // at zero.
    if (self->progressUI) Destroy(self->progressUI->gameObject());
    self->progressUI = nullptr;
    return;
  }
  if (!self->progressUI) self->progressUI = CreateChild<LoadingProgressBarUI>(kProgressBarPath);
  self->progressUI->gameObject()->SetActive(true);
}

void LoadingManager::SetProgress(float progress) {
  // A value that arrives while no bar is up is dropped, not kept for the next bar.
  if (const Ref<LoadingProgressBarUI> bar = ProgressUI()) bar->SetProgress(progress);
}

Ref<LoadingProgressBarUI> LoadingManager::ProgressUI() {
  return IsExistInstance() ? Instance()->progressUI.get() : nullptr;
}

bool LoadingManager::IsViewSimple() {
  const Ref<LoadingUI> overlay = ExistingOverlay();
  return overlay && overlay->gameObject()->activeSelf();
}

bool LoadingManager::IsViewSimpleLoading() {
  return IsViewSimple() && ExistingOverlay()->goUiRoot->activeSelf();
}

bool LoadingManager::IsScreenCapVisible() {
  const Ref<LoadingUI> overlay = ExistingOverlay();
  // The alpha serves as the flag: SetVisibleImage makes the image opaque and a hide makes it
  // transparent.
  return overlay && overlay->image->color.a > 0;
}

bool LoadingManager::IsProgress() {
  const Ref<LoadingUI> overlay = ExistingOverlay();
  return overlay && overlay->progressObj->gameObject()->activeSelf();
}

bool LoadingManager::IsSplash() { return State().isSplash; }
void LoadingManager::SetIsSplash(bool splash) { State().isSplash = splash; }
int LoadingManager::MaxProgress() { return State().maxProgress; }
int LoadingManager::CurrentProgress() { return State().currentProgress; }
Event<>& LoadingManager::WillCapture() { return State().willCapture; }
Event<>& LoadingManager::DidCapture() { return State().didCapture; }

}  // namespace TAVRO::Common::Loading
