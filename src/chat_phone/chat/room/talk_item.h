#pragma once

#include <string>
#include <vector>

#include "chat_phone/chat/room/talk_item_base.h"
#include "data/scenario/sns.h"
#include "net/records/scenario.h"
#include "ui_common/media/full_screen_view_media_controller.h"

namespace TAVRO::Chat::Room {

class ReadMark;
class TalkItemPicture;

/// Which side of the timeline an entry sits on.
ENUM(TalkSide, Left = 0, Right = 1, StageDirection = 2)

/// One speech bubble of a chat: a text, a character typing, a picture or movie, a stamp, or a
/// centred line of narration. A typing bubble becomes the entry that follows it.
class TalkItem : public TalkItemBase {
 public:
  using SavedCheckPoint = Network::Response::SavedCheckPoint;
  /// Called with the bubble when its picture or movie is tapped.
  using FullScreenAction = Action<Ref<TalkItem>>;

  void Init(TalkSide side, int id, int charaId, Shared<Adv::Data::Sns> room, std::string name);
  /// The speaker's picture, from the room's members.
  void SetIcon();
  /// Only the typing dots show.
  void SetWriting();
  /// Shows `message` wrapped to the bubble; `bRestore` draws it from the log, without a sound.
  Step SetMessage(std::string message, bool bRestore);
  Step SetStageDirection(std::string message, bool bRestore);
  /// A picture that costs `purchaseCost` Nocta cards to open, unless its saved row says it was
  /// bought. Waits for the picture unless `bImmediate`.
  Step SetImage(std::string image, int purchaseCost, FullScreenAction onFullScreen,
                Shared<SavedCheckPoint> photo, bool bImmediate);
  Step SetMovie(std::string moviePath, int purchaseCost, std::string thumbnailPath,
                FullScreenAction onFullScreen, Shared<SavedCheckPoint> movie, bool bImmediate);
  /// Waits for the stamp to arrive or fail, also when restoring.
  Step SetStamp(std::string image, bool bRestore);
  /// Shows the picture as bought.
  void SetPaid();
  /// After the server sold the picture or movie: the player owns it, so no later tap asks a price
  /// or checks a balance again.
  void SetBought();

  void SetReaded(const std::vector<int>& charaIds) override;
  /// The right-hand character of a room the player looks into never reads.
  void SetReaded(int charaId) override;

  int PurchaseCost = 0;
  Common::MediaType MediaType = Common::MediaType::None;
  std::string ImagePath;
  std::string ThumbnailPath;
  Shared<SavedCheckPoint> PhotoData;
  Shared<SavedCheckPoint> MovieData;
  TalkSide side = TalkSide::Left;
  int charaId = 0;
  Shared<Adv::Data::Sns> snsData;
  /// Members who have read this entry, in the order they read it.
  std::vector<int> readedCharaIds;

 private:
  /// The bubble shows `message` in its own lines; `bPeek` shows the peek mark in a peek room.
  Step ShowText(std::string message, bool bRestore, bool bPeek);
  /// Shows only this part of the bubble.
  void ShowOnly(const Ref<Component>& part);
  void ShowPeek(bool shown);
  /// Lets the bubble's parents lay themselves out anew around it.
  void Relayout();
  Step ShowMedia(Common::MediaType type, std::string thumbnail, FullScreenAction onFullScreen,
                 bool bImmediate);

  OptionalRef<RawImage> imageCharaIcon;
  OptionalRef<GameObject> goNozoki;
  OptionalRef<GameObject> goCharaNameRoot;
  OptionalRef<Text> textName;
  Ref<Text> textMessage;
  OptionalRef<Transform> transHukidashiRoot;
  OptionalRef<Transform> transHukidashi;
  OptionalRef<GameObject> goWritingRoot;
  OptionalRef<TalkItemPicture> itemPicture;
  OptionalRef<GameObject> goStampRoot;
  OptionalRef<RawImage> imageStamp;
  std::vector<Ref<ReadMark>> readMarks;
  FIELDS(TalkItem, imageCharaIcon, goNozoki, goCharaNameRoot, textName, textMessage,
         transHukidashiRoot, transHukidashi, goWritingRoot, itemPicture, goStampRoot, imageStamp,
         readMarks)
};

}  // namespace TAVRO::Chat::Room
