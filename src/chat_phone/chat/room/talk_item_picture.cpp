/*
 * Shows a picture or thumbnail, its play mark and its price. SetImage resets the view, loads the
 * texture and hides the price as it ends, so SetCost belongs after it, and it is SetCost that
 * gives a bought picture its colour back.
 */
#include "chat_phone/chat/room/talk_item_picture.h"

#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "engine/render/material.h"

namespace TAVRO::Chat::Room {

COMPONENT(Chat::Room::TalkItemPicture)

void TalkItemPicture::Awake() {
  SetButtonListener(buttonPitcure, {this, [this] {
                                      Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                                      if (onClick) onClick();
                                    }});
}

void TalkItemPicture::SetOnClick(Action<> action) { onClick = std::move(action); }

Step TalkItemPicture::SetImage(std::string path, bool bImmediate, bool bBought) {
  const Ref<TalkItemPicture> self = this;
  SetTexture(imagePicture, nullptr);
  imagePicture->gameObject()->SetActive(false);
  goPlayMark->SetActive(false);
  // Only drains the colour; with bBought the material stays as it was until SetCost clears it.
  if (!bBought) imagePicture->material = New<Material>(Shader::Grayscale);
  // Shared: the load may report after this step has ended.
  const auto reported = MakeShared<bool>(false);
  GeneralImageManager::Load(
      path,
      {this,
       [this, reported](Ref<Texture> texture) {
         *reported = true;
         // A null texture has already counted as reported, so the wait below ends for it too.
         if (!texture) return;
         SetTexture(imagePicture, texture);
         // The picture keeps its height and takes the width its proportions ask for.
         if (layoutPicture && texture->height() > 0) {
           // A texture of 800 by 400 at a preferred height of 300 gets a width of 600.
           layoutPicture->preferredWidth = static_cast<float>(texture->width()) /
                                           static_cast<float>(texture->height()) *
                                           layoutPicture->preferredHeight;
         }
       }},
      GeneralImageManager::LoadType::LoadOrDownload, {}, false,
      {this, [reported](AssetBundles::AssetBundleError) { *reported = true; }});
  // With bImmediate the picture is switched on at once and the callback fills it in later.
  if (!bImmediate) {
    while (!*reported) co_await NextFrame();
  }
  imagePicture->gameObject()->SetActive(true);
  goCostRoot->SetActive(false);
}

Step TalkItemPicture::SetMovie(std::string thumbnailPath, bool bImmediate, bool bBought) {
  const Ref<TalkItemPicture> self = this;
  co_await SetImage(std::move(thumbnailPath), bImmediate, bBought);
  // Comes after SetImage, which switches the mark off.
  goPlayMark->SetActive(true);
}

void TalkItemPicture::SetCost(int cost) {
  goCostRoot->SetActive(cost >= 1);
  if (cost < 1) {
    imagePicture->material = nullptr;
    return;
  }
  // Thousands are grouped: 1200 reads "1,200".
  SetText(textCost, Format("{0:#,0}", cost));
}

}  // namespace TAVRO::Chat::Room
