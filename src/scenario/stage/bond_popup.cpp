#include "scenario/stage/bond_popup.h"

#include "content/sound/se_player.h"
#include "engine/anim/tween.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text_locale.h"
#include "net/response_cache.h"

namespace TAVRO::Adv {

COMPONENT(Adv::BondPopup)

Step BondPopup::Show(int charaId, int gained, int /*relativeLpBefore*/, int /*levelBefore*/) {
  const Ref<GameObject> made = Instantiate(Resources::Require<GameObject>("Adv/BondPopup"));
  Scenes::MakePersistent(made);
  const Ref<BondPopup> popup = made->GetComponentInChildren<BondPopup>();
  const auto master = Network::ResponseCache::GetMasterCharacterFromId(charaId);
  SetText(popup->nameLabel, master ? master->title : "");
  SetText(popup->pointsLabel, Format(TextLocale::Resolve("ADV_BOND_GAINED"), gained));
  Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::ShowPopup);
  const float hold = popup->holdTime;
  co_await Seconds(hold);
  if (made) {
    const Ref<TweenAlpha> fade = TweenAlpha::Begin(made, 1, 0, 0.3f, 0, true);
    while (fade && fade->enabled()) co_await NextFrame();
  }
  Destroy(made);
}

}  // namespace TAVRO::Adv
