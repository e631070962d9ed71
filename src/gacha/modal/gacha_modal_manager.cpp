#include "gacha/modal/gacha_modal_manager.h"

#include "content/sound/se_player.h"
#include "engine/assets/resources.h"
#include "engine/scene/instantiate.h"
#include "gacha/modal/modal_gacha_confirm.h"

namespace TAVRO::Gacha::Modal {

COMPONENT(Manager)

Step ModalBase::Finish(bool isDestroy, Action<> onFinish) {
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  co_await _Finish();
  if (isDestroy) Destroy(gameObject());
  if (onFinish) onFinish();
}

Ref<ModalGachaConfirm> Manager::GetModalConfirm(const Ref<Transform>& parent) {
  const Ref<GameObject> original = Resources::Load<GameObject>(kConfirmTemplate);
  if (!original) return nullptr;
  const Ref<GameObject> made = Instantiate(original, parent ? parent : Instance()->transform());
  const Ref<ModalGachaConfirm> dialog = made->GetComponent<ModalGachaConfirm>();
  if (!dialog) Destroy(made);
  return dialog;
}

void Manager::OpenHistory(Action<> onCloseFinished) {
  if (onCloseFinished) onCloseFinished();
}

void Manager::OpenCardList(Action<> onCloseFinished) {
  if (onCloseFinished) onCloseFinished();
}

}  // namespace TAVRO::Gacha::Modal
