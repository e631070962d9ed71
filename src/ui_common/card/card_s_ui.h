#pragma once

#include <array>
#include <string>

#include "core/ui/button_extention.h"
#include "core/ui/ui_base.h"
#include "data/cards/card_data.h"
#include "engine/anim/animation.h"
#include "ui_common/card/shown_card.h"

namespace TAVRO::Common::Card {

/// The card, when it has its master card; null otherwise. Views of unknown cards lack one.
template <class Card>
Shared<Card> WithMaster(Shared<Card> card) {
  if (!card) return nullptr;
  try {
    (void)card->master();
    return card;
  } catch (const std::exception&) {
    return nullptr;
  }
}

/// The built-in marks that card widgets lay over their art.
struct CardMarks {
  static constexpr std::array<std::string_view, 6> rarePath = {
      "",
      "Contacts/icon_rarity/icon_rarity_s_N",
      "Contacts/icon_rarity/icon_rarity_s_R",
      "Contacts/icon_rarity/icon_rarity_s_SR",
      "Contacts/icon_rarity/icon_rarity_s_SSR",
      "Contacts/icon_rarity/icon_rarity_s_UR"};
  static constexpr std::string_view rarePathURPlus = "Contacts/icon_rarity/icon_rarity_s_UR+";

  static std::string AttributePath(int sin);
  /// Sets the attribute picture and shows it, or hides the image for no attribute.
  static void SetAttribute(const Ref<Image>& image, bool show, int sin);
  /// A rarity past the table keeps the image's old picture.
  static void SetRarity(const Ref<Image>& image, bool show, int rarity, bool isURPlus);
  /// The two skill icons of a card: a character card's active and passive skill, a memory card's
  /// one skill. An icon whose picture is missing keeps its old one.
  static void SetSkills(const Ref<Image>& skill1, const Ref<Image>& skill2, bool show,
                        const Shared<Data::CardData>& card, bool isChara);
  /// Removes every star under `root` but `keep`.
  static void ClearStars(const Ref<Transform>& root, const Ref<GameObject>& keep);
};

/// The small card icon of lists, teams and rewards: small art with its attribute, rarity, rank
/// stars and one status line, and a tap and a long press.
class CardSUI : public UIBase, private ShownCard {
 public:
  void Init(const Shared<Network::Response::CharaCard::List>& chara, int lv = -1,
            Action<> onClick = nullptr, Action<> onLongPressInit = nullptr,
            Action<> onLongPress = nullptr, bool IsNoUser = false, Action<> iconLoaded = nullptr,
            std::string tagName = {}, int count = 0, int loadingCardId = -1);
  void Init(const Shared<Network::Response::MemoryCard::List>& memory, int lv = -1,
            Action<> onClick = nullptr, Action<> onLongPressInit = nullptr,
            Action<> onLongPress = nullptr, bool IsNoUser = false, Action<> iconLoaded = nullptr,
            std::string tagName = {}, int count = 0, int loadingCardId = -1);
  /// For a card known by its code alone; shows no level unless one is given.
  void Init(std::string code, int imageId, int lv = -1, Action<> onClick = nullptr,
            Action<> onLongPressInit = nullptr, Action<> onLongPress = nullptr,
            Action<> iconLoaded = nullptr, std::string tagName = {}, int count = 0,
            int loadingCardId = -1);

  void ViewSetting(bool isSin = true, bool isRare = true, bool isRank = true, bool isSkill = false,
                   bool isLevel = true, bool isParam = false, bool isGetTime = false,
                   bool isTree = false, bool useTeamDataSin = false, bool bMatchSin = false,
                   bool isMovieStillMark = true);

  void SetLv(int lv);
  void SetImage(std::string code, int imageId = 0);
  void SetNewMark(bool isNew) { SetActive(newObj, isNew); }
  void SetRankMark(bool isRank);
  void ResetImage();
  Ref<Transform> TransAttribute() const;

  int CardId() const { return cardId; }
  bool IsChara() const { return isChara; }
  using ShownCard::Shown;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Row>
  void InitRecord(const Shared<Row>& row, bool chara, int lv, Action<> onClick,
                  Action<> onLongPressInit, Action<> onLongPress, bool IsNoUser,
                  Action<> iconLoaded, std::string tagName, int count, int loadingCardId);
  void LookUpRecord();
  void BindButton(Action<> onClick, Action<> onLongPressInit, Action<> onLongPress);

  OptionalRef<RawImage> image;
  OptionalRef<GameObject> imageDefault;
  OptionalRef<ButtonExtention> button;
  OptionalRef<Image> attrImage;
  OptionalRef<Image> skillImage1;
  OptionalRef<Image> skillImage2;
  OptionalRef<Image> rareImage;
  OptionalRef<Text> statusText;
  OptionalRef<Text> statusText_StageSin;
  OptionalRef<Text> lvText;
  OptionalRef<Transform> starRoot;
  OptionalRef<GameObject> starObj;
  OptionalRef<GameObject> dateObj;
  OptionalRef<Text> dateText;
  OptionalRef<GameObject> countObj;
  OptionalRef<Text> countNumText;
  OptionalRef<GameObject> newObj;
  OptionalRef<GameObject> movieStillMarkObj;
  OptionalRef<Animation> rarityAnm;
  OptionalRef<GameObject> goMatchEffect;
  OptionalRef<GameObject> glint;  // Laid over the rarity mark; the rarity loop flashes it.

  bool isNoUser = false;
  bool isURPlus = false;
  int level = 0;
  int count = 0;
  Coroutine coRarityAnim;
  FIELDS(CardSUI, image, imageDefault, button, attrImage, skillImage1, skillImage2, rareImage,
         statusText, statusText_StageSin, lvText, starRoot, starObj, dateObj, dateText, countObj,
         countNumText, newObj, movieStillMarkObj, rarityAnm, goMatchEffect, glint)
};

}  // namespace TAVRO::Common::Card
