#include "scenario/stage/item_window.h"

#include "content/images/general_image_manager.h"
#include "engine/anim/tween.h"

namespace TAVRO::Adv {
namespace {

constexpr std::string_view kTag = "adv";

float SideOf(WindowStillPos pos) {
  switch (pos) {
    case WindowStillPos::Left:
      return -ItemWindow::SideOffset;
    case WindowStillPos::Right:
      return ItemWindow::SideOffset;
    case WindowStillPos::Center:
    case WindowStillPos::Invalid:
      return 0;
  }
  return 0;
}

}  // namespace

COMPONENT(Adv::ItemWindow)

Step ItemWindow::On(std::string image, WindowStillPos at) {
  imageName = image;
  pos = at;
  transform()->anchoredPosition = Vec2(SideOf(at), transform()->anchoredPosition.y);
  struct Result {
    bool done = false;
    Ref<Texture> picture;
  };
  const auto result = std::make_shared<Result>();
  OrbisUtil::GeneralImageManager::Load(
      image,
      {this,
       [result](Ref<Texture> texture) {
         result->picture = texture;
         result->done = true;
       }},
      OrbisUtil::GeneralImageManager::LoadType::LoadOrDownload, std::string(kTag), false,
      {this, [result](AssetBundles::AssetBundleError) { result->done = true; }});
  while (!result->done) co_await NextFrame();
  SetTexture(imageIcon, result->picture);
  imageIcon->SetEnabled(static_cast<bool>(result->picture));
  const Ref<TweenAlpha> fade = TweenAlpha::Begin(gameObject(), 0, 1, FadeSeconds, 0, true);
  while (fade && fade->enabled()) co_await NextFrame();
  bOn = true;
}

Step ItemWindow::Off() {
  const Ref<TweenAlpha> fade = TweenAlpha::Begin(gameObject(), 1, 0, FadeSeconds, 0, true);
  while (fade && fade->enabled()) co_await NextFrame();
  bOn = false;
}

}  // namespace TAVRO::Adv
