/*
 * Hands each full-screen view's canvases to the scene manager on waking, and on destruction takes
 * them back and lets go of the pictures.
 */
#include "login_bonus/ui/login_bonus_views.h"

#include "core/scene/scene_manager.h"
#include "engine/ui/graphics/canvas.h"
#include "touch/message_box/touch_message_box_ui.h"

namespace TAVRO::LoginBonus::UI {

using OrbisUtil::Scene::SceneManager;

COMPONENT(LoginBonusItemSet)
COMPONENT(LoginBonusNormalView)
COMPONENT(LoginBonusDaySpecialView)
COMPONENT(LoginBonusPeriodSpecialView)
COMPONENT(LoginBonusVipView)

void LoginBonusViewBase::Awake() {
  UIBase::Awake();
  for (const Ref<Canvas>& canvas : {Ref<Canvas>(canvasBG), Ref<Canvas>(canvas2D)}) {
    if (!canvas) continue;
    SceneManager::RegisterCanvas(canvas, false);
    SceneManager::SetCanvasCamera(canvas->gameObject(), false);
  }
}

void LoginBonusViewBase::OnDestroy() {
  for (const Ref<Canvas>& canvas : {Ref<Canvas>(canvasBG), Ref<Canvas>(canvas2D)}) {
    if (canvas) SceneManager::UnRegisterCanvas(canvas);
  }
  SetTexture(imageBg, nullptr);
  SetTexture(imageCMSPattern, nullptr);
  // Titles() is answered by the subclass, so this belongs here and not in the base destructor,
  // where the subclass part is already gone.
  for (const Ref<RawImage>& title : Titles()) SetTexture(title, nullptr);
  UIBase::OnDestroy();
}

}  // namespace TAVRO::LoginBonus::UI
