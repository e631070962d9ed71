/*
 * Shows one of two pictures by the saved language, Japanese or else English, and hands taps on the
 * background to the caller.
 */
#include "title/dialogs/modal_android_permission.h"

#include "data/save/save_data.h"

namespace TAVRO::SceneTitle {

COMPONENT(ModalAndroidPermission)

void ModalAndroidPermission::Init(Action<> onTap) {
  SetButtonListener(buttonBg, std::move(onTap), true);
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  SetActive(imageJp, japanese);
  SetActive(imageEn, !japanese);
}

}  // namespace TAVRO::SceneTitle
