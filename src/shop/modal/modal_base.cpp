#include "shop/modal/modal_base.h"

#include "content/sound/se_player.h"
#include "core/ui/blur/modal_blur.h"

namespace TAVRO::Shop::Modal {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

void ModalBase::Start() { StartCoroutine(FirstActivation()); }

Step ModalBase::FirstActivation() {
  SePlayer::PlaySE(SeId::ShowPopup);
  if (!isAutoFinish) co_return;
  while (!isFinished) co_await NextFrame();
  co_await Finish(true);
}

Step ModalBase::Finish(bool isDestroy, Action<> onDestroy) {
  const Ref<ModalBase> self = this;
  if (const auto blur = GetComponent<::Common::Modal::ModalBlur>()) blur->Close();
  co_await _Finish();
  if (self && isDestroy) Destroy(gameObject());
  if (onDestroy) onDestroy();
}

}  // namespace TAVRO::Shop::Modal
