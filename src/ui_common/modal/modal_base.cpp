/*
 * Runs a dialog's in and out clips with touches blocked. Each step awaits its clip before it lifts
 * the block, so callers should await Open and Close to know the movement is over.
 */
#include "ui_common/modal/modal_base.h"

#include "core/ui/canvas_extension.h"
#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Modal {

using Common::Loading::LoadingManager;

COMPONENT(ModalBase)

void ModalBase::Awake() {
  if (canvas) CanvasExtension::SetCanvasCamera(canvas);
}

Step ModalBase::Open() {
  LoadingManager::SetTouchBlock(true);
  if (anmInOut) co_await anmInOut->In();
  LoadingManager::SetTouchBlock(false);
}

Step ModalBase::Close() {
  LoadingManager::SetTouchBlock(true);
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  LoadingManager::SetTouchBlock(false);
}

}  // namespace TAVRO::Modal
