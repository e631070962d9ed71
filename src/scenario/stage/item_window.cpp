/*
 * Opens and closes a framed picture over the story. On notes the picture and place, moves the
 * frame and starts a coroutine that loads the picture, closes a frame still open and then plays
 * the opening clip; Off starts the closing. With an animator, IsOn changes only once the clip in
 * question has finished.
 */
#include "scenario/stage/item_window.h"

#include "content/images/general_image_manager.h"

namespace TAVRO::Adv {
namespace {

constexpr std::string_view kTag = "adv";

}  // namespace

COMPONENT(Adv::ItemWindow)

void ItemWindow::Awake() { textureDefault = imageIcon->texture; }

void ItemWindow::On(std::string image, WindowStillPos at) {
  imageName = image;
  pos = at;
  SetPos(at);
  StartCoroutine(_On(std::move(image)));
}

void ItemWindow::Off() { StartCoroutine(_Off()); }

Ref<Transform> ItemWindow::Anchor(WindowStillPos at) const {
  switch (at) {
    case WindowStillPos::Center:
      return transCenter;
    case WindowStillPos::Left:
      return transLeft;
    case WindowStillPos::Right:
      return transRight;
    case WindowStillPos::Invalid:
      return nullptr;
  }
  return nullptr;
}

void ItemWindow::SetPos(WindowStillPos at) {
  // Without an anchor, as for Invalid, the frame stays under its present parent.
  if (const Ref<Transform> anchor = Anchor(at)) transItem->SetParent(anchor, false);
}

Step ItemWindow::_On(std::string image) {
  if (!animInOut) {
    bOn = true;
    co_return;
  }
  struct Result {
    bool done = false;
    Ref<Texture> picture;
  };
  // Both callbacks set done, so a failed load ends the wait below as well, with no picture.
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
  // A window asked to show another picture closes over the old one first.
  if (animInOut->gameObject()->activeSelf()) co_await _Off();
  while (!result->done) co_await NextFrame();
  if (result->picture) SetTexture(imageIcon, result->picture);
  // Disabled when no picture came, so that the texture of an earlier one does not show in the new
  // frame.
  imageIcon->SetEnabled(static_cast<bool>(result->picture));
  animInOut->gameObject()->SetActive(true);
  co_await animInOut->In();
  bOn = true;
}

Step ItemWindow::_Off() {
  if (animInOut && animInOut->gameObject()->activeSelf()) {
    co_await animInOut->Out();
    animInOut->gameObject()->SetActive(false);
  }
  bOn = false;
}

}  // namespace TAVRO::Adv
