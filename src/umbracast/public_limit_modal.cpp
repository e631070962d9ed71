/*
 * Opens a one-button modal of size S, looking up its localized text and button label at the call,
 * and hands onClose to the modal manager.
 */
#include "umbracast/public_limit_modal.h"

#include "content/localize/localize_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneUmbracast {

void OpenPublicLimitModal(Action<> onClose) {
  using Localize::LocalizeManager;
  Modal::ModalManager::Open1Button(
      Modal::Size::S, "", LocalizeManager::Get("UMBRACAST_MODAL_PUBLICLIMIT_TEXT"),
      LocalizeManager::Get("UMBRACAST_MODAL_PUBLICLIMIT_BUTTON"), std::move(onClose));
}

}  // namespace TAVRO::SceneUmbracast
