/*
 * Shows and hides a settings view around its optional clip; the view may be destroyed while the
 * clip plays, so a Ref is tested before the steps that follow it.
 */
#include "options/root/view_base.h"

#include "ui_common/loading/loading_manager.h"

namespace TAVRO::Option {

using Common::Loading::LoadingManager;

Step ViewBase::In(bool bImmediate) {
  const Ref<ViewBase> self = this;
  gameObject()->SetActive(true);
  if (anmInOut) co_await anmInOut->In(nullptr, bImmediate);
  if (self && !bImmediate) LoadingManager::SetTouchBlock(false);
}

Step ViewBase::Out() {
  const Ref<ViewBase> self = this;
  if (!LoadingManager::IsViewSimple()) LoadingManager::SetTouchBlock(true);
  if (anmInOut) co_await anmInOut->Out();
  if (self) gameObject()->SetActive(false);
}

}  // namespace TAVRO::Option
