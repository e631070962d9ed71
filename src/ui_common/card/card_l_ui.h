#pragma once

#include <string>

#include "content/still/still_util.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/anim/animation.h"

namespace TAVRO::Common::Card {

/// The large card picture: large art or the card's animated still, the character's name, rank
/// stars, and the frame and sparkles of SSR and UR cards.
class CardLUI : public UIBase {
 public:
  NESTED_ENUM(Type, Character = 0, Memory = 1, CharacterNoUser = 2, MemoryNoUser = 3)
  static constexpr std::string_view TextureNameFormat = "Card_L_{0}_{1}";
  static constexpr std::string_view FrameSSRFormat = "CardFram/FramL_SSR_{0:d2}";
  static constexpr std::string_view FrameURPlusFormat = "CardFram/FramL_UR+_{0:d2}";

  /// `imageId` -1 shows the card's own art.
  void Init(Type type, int cardId, int imageId = -1, Ref<BehaviourBase> host = {},
            int loadingCardId = -1, bool isMoveStill = false, bool isMovieStillMark = true);

  virtual void LoadTexture(std::string code, int imageId, Ref<BehaviourBase> host,
                           int loadingCardId = -1, Action<bool> finished = nullptr);
  virtual void SetRank(int rarity = -1, int rank = -1);
  void RankChange(int rank);
  void ResetImage();
  Ref<RawImage> Image() const { return image; }

  /// The large-art loads, from the card's bundle.
  static Step LoadTexture(std::string code, int imageId, Ref<RawImage> rawImage,
                          Ref<GameObject> rawImageDefault = {}, Action<bool> finished = nullptr);
  static Step LoadTextureWithCallback(std::string code, int imageId,
                                      Action<Ref<Texture>> onFinished);
  Step LoadStill(std::string cardCode, int imageNo);
  static Step UnloadStill(std::string cardCode, int imageNo);

  /// The loop of the still, by the kind of its movie still row; empty for none.
  static std::vector<Util::Still::StillUtil::AnimationKind> LoopOf(int movieStillType, int art);

  /// True while a large-art load runs: one flag, cleared by whichever load ends first.
  static bool& isloading();

  Type CurrentType() const { return type; }
  bool IsMovieStill() const { return isMovieStill; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The record held; null without one or without its master card.
  Shared<Data::CardData> Record() const;
  bool IsCharaType() const { return type == Type::Character || type == Type::CharacterNoUser; }
  bool IsURPlus() const;
  void ReleaseStill();

  OptionalRef<RawImage> image;
  OptionalRef<GameObject> imageDefault;
  OptionalRef<Text> charaNameText;
  OptionalRef<Transform> starRootObj;
  OptionalRef<GameObject> particleSSR_obj;
  OptionalRef<GameObject> particleUR_obj;
  OptionalRef<GameObject> starObj;
  OptionalRef<GameObject> stillMaskObj;
  OptionalRef<Util::Still::StillObjS> stillObj;
  OptionalRef<engine::Image> framImage;
  OptionalRef<GameObject> movieStillMarkObj;
  OptionalRef<Animation> rarityAnm;

  Type type = Type::Character;
  Shared<Data::CharaCardData> charaCardData;
  Shared<Data::MemoryCardData> memoryCardData;
  bool isMovieStill = false;
  int cardId = -1;
  Coroutine coRarityAnim;
  Coroutine coStillAnim;
  Coroutine coLoadStill;
  FIELDS(CardLUI, image, imageDefault, charaNameText, starRootObj, particleSSR_obj, particleUR_obj,
         starObj, stillMaskObj, stillObj, framImage, movieStillMarkObj, rarityAnm)
};

/// The large picture with the "LS" art and small stars.
class CardLSUI : public CardLUI {
 public:
  void LoadTexture(std::string code, int imageId, Ref<BehaviourBase> host, int loadingCardId = -1,
                   Action<bool> finished = nullptr) override;
  void SetRank(int rarity = -1, int rank = -1) override;

 private:
  OptionalRef<GameObject> starObj_s;
  FIELDS(CardLSUI, starObj_s)
};

}  // namespace TAVRO::Common::Card
