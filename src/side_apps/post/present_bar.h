#pragma once

#include "core/ui/ui_base.h"
#include "data/post/present_data_manager.h"

namespace TAVRO::Common::Card {
class CardSUI;
class CardPartsSUI;
}  // namespace TAVRO::Common::Card

namespace TAVRO::Common::Item {
class ItemSUI;
}  // namespace TAVRO::Common::Item

namespace TAVRO::ScenePost::UI {

/// One present of the post box: its reward's icon and name, the message, the time left to take it
/// and the receive button.
class PresentBar : public UIBase {
 public:
  using Present = Shared<Data::PresentData>;

  void Initialize(Present present);
  const Present& GetPresent() const { return present; }
  /// Redrawn every frame; written only when the text changes.
  void SetLimitTimeText();
  /// The text for a limit `remaining` away: days, else hours (at least 1), else minutes.
  static std::string LimitText(TimeSpan remaining);

  /// Set by the list; receives this row.
  Action<Ref<PresentBar>> OnReceive;

 protected:
  void Awake() override;
  void Update() override { SetLimitTimeText(); }

 private:
  void ShowCard();
  void ShowCollection(int collectionId);
  void ShowItem(const Data::PresentData::Row::RewardItem& reward);
  void IconLoaded() { SetActive(iconDefault, false); }

  Present present;
  OptionalRef<Common::Card::CardSUI> cardSTemplate;
  OptionalRef<Common::Card::CardPartsSUI> cardPartsSTemplate;
  OptionalRef<Common::Item::ItemSUI> itemSTemplate;
  OptionalRef<Transform> cardUIRoot;
  OptionalRef<Transform> cardPartsUIRoot;
  OptionalRef<Transform> iconItem;
  OptionalRef<Text> textNameItem;
  OptionalRef<Text> textTitle;
  OptionalRef<Text> textLimitTitle;
  OptionalRef<Text> textLimitSate;
  OptionalRef<Button> buttonReceive;
  OptionalRef<Text> textReceive;
  OptionalRef<GameObject> iconDefault;
  FIELDS(PresentBar, OnReceive, cardSTemplate, cardPartsSTemplate, itemSTemplate, cardUIRoot,
         cardPartsUIRoot, iconItem, textNameItem, textTitle, textLimitTitle, textLimitSate,
         buttonReceive, textReceive, iconDefault)
};

}  // namespace TAVRO::ScenePost::UI
