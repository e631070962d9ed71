#include "touch/entry.h"

#include "content/localize/localize_manager.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::SceneTouch {

void SceneTouch::PlayTouchScene(SceneId /*returnScene*/) {
  using Localize::LocalizeManager;
  Common::ToastCommonManager::SetToastCommon(
      fmt::format(fmt::runtime(LocalizeManager::Get("HOME_APP_NOT_BUILT")),
                  LocalizeManager::Get("HOME_TOUCH_VISIT")));
}

}  // namespace TAVRO::SceneTouch
