#include "scenario/stage/bg_manager.h"

#include "engine/anim/tween.h"
#include "scenario/stage/asset_loader.h"

namespace TAVRO::Adv {

COMPONENT(Adv::BgManager)

Ref<Image> BgManager::View(Order order) const {
  const auto index = static_cast<size_t>(order);
  return index < views.size() ? views[index] : nullptr;
}

Step BgManager::Load(Ref<AssetLoader> loader, std::string bgId, float fadeTime) {
  if (!loader) co_return;
  const Ref<Object> asset = co_await loader->LoadAsset("adv/bg/" + ToLower(bgId), bgId, true);
  const Ref<Sprite> picture = asset.As<Sprite>();
  if (picture) {
    if (const Ref<Image> front = View(Order::Front)) {
      front->gameObject()->SetActive(true);
      front->sprite = picture;
      front->color = Color(1, 1, 1, 0);
      const Ref<TweenAlpha> fade = TweenAlpha::Begin(front->gameObject(), 0, 1, fadeTime);
      while (fade && fade->enabled()) co_await NextFrame();
      front->color = Color::White();
    }
    if (const Ref<Image> back = View(Order::Back)) {
      back->gameObject()->SetActive(false);
      back->sprite = picture;
      back->color = Color::White();
    }
  }
  prevBgId = bgId;
}

}  // namespace TAVRO::Adv
