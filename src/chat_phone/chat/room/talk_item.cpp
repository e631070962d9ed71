/*
 * Fills one entry of the timeline. Init ties it to a speaker and a room, then a Set step gives it
 * content: texts go through ShowText, pictures and movies through ShowMedia into the
 * TalkItemPicture, and stamps load here. Each of these switches the visible part with ShowOnly, so
 * a typing bubble turns into its message in place. ShowText and ShowMedia hold a Ref to the entry
 * and test it after a wait, because the entry can be destroyed meanwhile.
 */
#include "chat_phone/chat/room/talk_item.h"

#include "chat_phone/chat/room/read_mark.h"
#include "chat_phone/chat/room/talk_item_picture.h"
#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "engine/ui/layout/layout_group.h"
#include "ui_common/text/message_utility.h"

namespace TAVRO::Chat::Room {
namespace {

using Util::Sound::SeId;
using Util::Sound::SePlayer;

/// The width a bubble's text wraps at, less one character of the text's size.
constexpr float kBubbleTextWidth = 737;
/// Lines of one page as the bubble is wrapped; a chat line never comes near it.
constexpr int kBubbleLines = 100;

}  // namespace

COMPONENT(Chat::Room::TalkItem)

void TalkItem::Init(TalkSide itemSide, int id, int speaker, Shared<Adv::Data::Sns> room,
                    std::string name) {
  Id = id;
  side = itemSide;
  charaId = speaker;
  snsData = std::move(room);
  MediaType = Common::MediaType::None;
  for (const Ref<ReadMark>& mark : readMarks) mark->SetShown(false);
  // Reads charaId and snsData, so it has to come after both are set.
  SetIcon();
  SetText(textName, std::move(name));
  // A non-zero rightCharaId marks a room the player looks into. There the right side carries a
  // name and the peek mark too, while the left side is named only with two or more users. A stage
  // direction leaves both as they are.
  const bool peekRoom = snsData && snsData->rightCharaId != 0;
  if (side == TalkSide::Right) {
    SetActive(goCharaNameRoot, peekRoom);
    ShowPeek(peekRoom);
  } else if (side == TalkSide::Left) {
    SetActive(goCharaNameRoot, snsData && snsData->users.size() > 1);
  }
}

void TalkItem::SetIcon() {
  if (charaId == 0 || !imageCharaIcon) return;
  // Cleared first, so that a speaker who is no member, or has no picture, does not keep the icon
  // set before.
  SetTexture(imageCharaIcon, nullptr);
  std::string path;
  if (snsData) {
    const auto member = std::ranges::find(snsData->users, charaId, &Adv::Data::Sns::User::charaId);
    if (member != snsData->users.end()) path = member->profileImage;
  }
  if (path.empty()) return;
  GeneralImageManager::Load(path, {this, [this](Ref<Texture> texture) {
                                     if (texture) SetTexture(imageCharaIcon, texture);
                                   }});
}

void TalkItem::ShowOnly(const Ref<Component>& part) {
  // All four parts go off before the chosen one goes on, since that one is usually among them.
  SetActive(transHukidashiRoot, false);
  SetActive(goWritingRoot, false);
  SetActive(itemPicture, false);
  SetActive(goStampRoot, false);
  SetActive(part, true);
}

void TalkItem::ShowPeek(bool shown) { SetActive(goNozoki, shown); }

void TalkItem::SetWriting() {
  ShowOnly(goWritingRoot ? Ref<Component>(goWritingRoot->transform()) : Ref<Component>());
}

Step TalkItem::SetMessage(std::string message, bool bRestore) {
  co_await ShowText(std::move(message), bRestore, snsData && snsData->rightCharaId != 0);
}

Step TalkItem::SetStageDirection(std::string message, bool bRestore) {
  co_await ShowText(std::move(message), bRestore, false);
}

Step TalkItem::ShowText(std::string message, bool bRestore, bool bPeek) {
  const Ref<TalkItem> self = this;
  // Scripts spell a line break as a backslash and an n. They become real breaks before wrapping,
  // so that the wrap counts them.
  message = Replace(message, "\\n", "\n");
  // With a font size of 32 the text wraps at 737 - 32 = 705.
  const Vec2 box{kBubbleTextWidth - static_cast<float>(textMessage->fontSize),
                 textMessage->transform()->rect().height};
  std::string wrapped =
      Join(Common::MessageUtility::GetNewPageMessage(message, textMessage, box, kBubbleLines), "");
  // A break at the very end would add an empty line to the bubble's height. Only one is taken off.
  if (wrapped.ends_with('\n')) wrapped.pop_back();
  SetText(textMessage, std::move(wrapped));
  if (transHukidashi) {
    // The bubble is laid out around its text over two frames.
    co_await NextFrame();
    co_await NextFrame();
    if (!self) co_return;
    const Vec2 size = transHukidashi->rect().size();
    if (transHukidashiRoot && size.x > 0 && size.y > 0) transHukidashiRoot->SetSize(size);
  }
  if (!bRestore) SePlayer::PlaySE(SeId::ChatMessage);
  // Switched only after the layout wait above, so typing dots stay visible until the bubble has
  // its size.
  ShowOnly(transHukidashiRoot);
  ShowPeek(bPeek);
  if (transHukidashi) {
    co_await NextFrame();
    if (self) Relayout();
  }
}

// Walks up from the bubble root and stops below the entry's own transform, whose layout group is
// not touched. Switching a group off and on makes it arrange its children again.
void TalkItem::Relayout() {
  if (!transHukidashiRoot) return;
  for (Ref<Transform> at = transHukidashiRoot; at && at != transform(); at = at->parent()) {
    if (const Ref<LayoutGroup> group = at->gameObject()->GetComponent<LayoutGroup>()) {
      group->SetEnabled(false);
      group->SetEnabled(true);
    }
  }
}

Step TalkItem::SetImage(std::string image, int purchaseCost, FullScreenAction onFullScreen,
                        Shared<SavedCheckPoint> photo, bool bImmediate) {
  const Ref<TalkItem> self = this;
  MediaType = Common::MediaType::Picture;
  ImagePath = std::move(image);
  PhotoData = std::move(photo);
  // Set before ShowMedia, which reads it. A cost of 3 stays 3 without a saved row or with is_get
  // 0, and becomes 0 once is_get is set.
  PurchaseCost = PhotoData && PhotoData->is_get != 0 ? 0 : purchaseCost;
  co_await ShowMedia(Common::MediaType::Picture, ImagePath, std::move(onFullScreen), bImmediate);
}

Step TalkItem::SetMovie(std::string moviePath, int purchaseCost, std::string thumbnailPath,
                        FullScreenAction onFullScreen, Shared<SavedCheckPoint> movie,
                        bool bImmediate) {
  const Ref<TalkItem> self = this;
  MediaType = Common::MediaType::Movie;
  // For a movie this holds the movie's own path; the bubble itself is given only the thumbnail.
  ImagePath = std::move(moviePath);
  ThumbnailPath = std::move(thumbnailPath);
  MovieData = std::move(movie);
  PurchaseCost = MovieData && MovieData->is_get != 0 ? 0 : purchaseCost;
  co_await ShowMedia(Common::MediaType::Movie, ThumbnailPath, std::move(onFullScreen), bImmediate);
}

Step TalkItem::ShowMedia(Common::MediaType type, std::string thumbnail,
                         FullScreenAction onFullScreen, bool bImmediate) {
  const Ref<TalkItem> self = this;
  if (!bImmediate) SePlayer::PlaySE(SeId::ChatMessage);
  ShowOnly(itemPicture);
  if (itemPicture) {
    // An entry that costs nothing counts as bought and is shown in colour.
    const bool bought = PurchaseCost < 1;
    if (type == Common::MediaType::Movie) {
      co_await itemPicture->SetMovie(std::move(thumbnail), bImmediate, bought);
    } else {
      co_await itemPicture->SetImage(std::move(thumbnail), bImmediate, bought);
    }
    if (!self) co_return;
    itemPicture->SetOnClick({this, [this, onFullScreen] {
                               if (onFullScreen) onFullScreen(this);
                             }});
    // Has to follow SetImage or SetMovie, which hide the price as they end.
    itemPicture->SetCost(PurchaseCost);
  }
  ShowPeek(snsData && snsData->rightCharaId != 0);
}

Step TalkItem::SetStamp(std::string image, bool bRestore) {
  const Ref<TalkItem> self = this;
  if (!bRestore) SePlayer::PlaySE(SeId::ChatStamp);
  ShowOnly(goStampRoot ? Ref<Component>(goStampRoot->transform()) : Ref<Component>());
  ShowPeek(snsData && snsData->rightCharaId != 0);
  if (!imageStamp) co_return;
  // Transparent until the texture arrives. The success callback sets white, which brings the alpha
  // back; after a failed load the stamp stays invisible, yet the wait below still ends.
  imageStamp->color.a = 0;
  // Shared: the load may report after this bubble is gone.
  const auto reported = MakeShared<bool>(false);
  GeneralImageManager::Load(
      image,
      {this,
       [this, reported](Ref<Texture> texture) {
         *reported = true;
         imageStamp->color = Color::White();
         SetTexture(imageStamp, texture);
       }},
      GeneralImageManager::LoadType::LoadOrDownload, {}, false,
      {this, [reported](AssetBundles::AssetBundleError) { *reported = true; }});
  while (!*reported) co_await NextFrame();
}

// Changes the look only. PurchaseCost and the saved row are left to SetBought.
void TalkItem::SetPaid() {
  if (itemPicture) itemPicture->SetCost(0);
}

void TalkItem::SetBought() {
  PurchaseCost = 0;
  // The row is shared, so its other holders see the purchase as well, and an entry later built
  // from it gets a price of 0.
  const Shared<SavedCheckPoint>& row =
      MediaType == Common::MediaType::Movie ? MovieData : PhotoData;
  if (row) row->is_get = 1;
}

void TalkItem::SetReaded(const std::vector<int>& charaIds) {
  for (const int reader : charaIds) SetReaded(reader);
}

void TalkItem::SetReaded(int reader) {
  // A repeated reader is dropped, so the count is of distinct members: in a group, readers 5, 5
  // and 8 show 1, 1 and 2. Where rightCharaId is 0, a reader of 0 is dropped too.
  if (!snsData || reader == snsData->rightCharaId ||
      std::ranges::find(readedCharaIds, reader) != readedCharaIds.end())
    return;
  readedCharaIds.push_back(reader);
  // Between two people "Read" says it all; a group counts its readers.
  const int shown = snsData->users.size() < 2 ? 0 : static_cast<int>(readedCharaIds.size());
  for (const Ref<ReadMark>& mark : readMarks) {
    mark->SetShown(true);
    mark->SetNum(shown);
  }
}

}  // namespace TAVRO::Chat::Room
