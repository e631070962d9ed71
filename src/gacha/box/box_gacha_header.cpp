/*
 * Fills the box gacha's title bar with its texts and callbacks, and shows the event icon and
 * points; the back label depends on a global flag that is used up when read.
 */
#include "gacha/box/box_gacha_header.h"

#include "content/localize/localize_manager.h"
#include "engine/base/global.h"
#include "gacha/header/gacha_header_view_controller.h"

namespace TAVRO::SceneBoxGacha::UI {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(BoxGachaHeader)

bool& BoxGachaHeader::IsReturnTextChange() {
  struct Flag {
    bool value = false;
  };
  return engine::Global<Flag>().value;
}

std::string BoxGachaHeader::BackName() {
  // Reading clears the flag, so a second call gives the ordinary label.
  if (std::exchange(IsReturnTextChange(), false)) return LocalizeManager::Get("HOME_APP_EVENT");
  return Gacha::BackAppLabel(SceneId::SceneBoxGacha);
}

void BoxGachaHeader::Init(Action<> onReturn, Action<> onHome) {
  if (title) {
    title->SetTitle(LocalizeManager::Get("HOME_APP_GACHA"));
    title->SetBackAppMode(BackName(), std::move(onReturn), true);
    title->SetNozoki(false);
  }
  if (buttonHome) buttonHome->onClick.AddListener(std::move(onHome));
}

void BoxGachaHeader::SetIcon(const Ref<Texture>& texture) {
  // Hidden first, so that a null texture leaves no old icon on show.
  SetActive(imageIcon, false);
  if (!texture) return;
  SetTexture(imageIcon, texture);
  SetActive(imageIcon, true);
}

// 12500 is shown as 12,500.
void BoxGachaHeader::SetPoint(int point) { SetText(textEventPoint, Format("{0:#,0}", point)); }

}  // namespace TAVRO::SceneBoxGacha::UI
