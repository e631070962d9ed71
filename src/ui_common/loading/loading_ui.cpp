/*
 * Readies the overlay and the download bar as they wake: each sets its caption's key, then has its
 * canvas registered with the scene manager and given a camera. The bar also starts at zero with
 * its touch blocker on.
 */
#include "ui_common/loading/loading_ui.h"

#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"

namespace TAVRO::Common::Loading {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::Scene::SceneManager;

void PrepareCanvas(const Ref<Canvas>& canvas) {
  SceneManager::RegisterCanvas(canvas, true);
  CanvasExtension::SetCanvasCamera(canvas);
}

}  // namespace

COMPONENT(LoadingObj)
COMPONENT(LoadingUI)
COMPONENT(LoadingProgressBarUI)

void LoadingUI::Awake() {
  // The overlay lives as long as the game: by its key, the caption follows a change of language.
  if (textLoading) textLoading->key = "COMMON_LOADING";
  SceneManager::SetCanvasCamera(gameObject(), true);
  PrepareCanvas(canvas);
}

void LoadingProgressBarUI::Awake() {
  if (textLoading) textLoading->key = "LOADING_PROG_TEXT";
  PrepareCanvas(canvas);
  SetProgress(0);
  IsTouchBlock(true);
}

void LoadingProgressBarUI::SetProgress(float progress) {
  // The slider takes the fraction as it is, while the text goes through Percent: 0.5 puts the
  // slider at 0.5 and shows 50.
  SetSliderValue(sliderProgresss, progress);
  SetText(textPercent,
          Format(LocalizeManager::Get("OPTION_DOWNLOADING_PROGRESS"), Percent(progress)));
}

}  // namespace TAVRO::Common::Loading
