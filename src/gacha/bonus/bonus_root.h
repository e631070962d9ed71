#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/gacha/gacha_data_manager.h"
#include "net/master/master_collection.h"

namespace TAVRO {
class IconChara;
}

namespace TAVRO::Gacha {

using CountReward = Network::Response::MasterGacha::List::CountReward;

/// The cards drawn from a gacha so far, over all its modes; 0 without a record.
int DrawCount(const Data::GachaData* gachaData);
/// The rewards by the draws they need, fewest first, in a copy: the master's list keeps its order.
std::vector<Shared<CountReward>> ByNeedCount(const Array<Shared<CountReward>>& rewards);
/// Sorts the master's own list in place by the draws its rewards need, fewest first (or most
/// first with `mostFirst`); empty rows go last.
void SortByNeedCount(const Array<Shared<CountReward>>& rewards, bool mostFirst = false);
/// The first reward that `drawCount` has not reached; a count equal to the need has reached it.
Shared<CountReward> NextReward(const std::vector<Shared<CountReward>>& sorted, int drawCount);

namespace UI {

/// The strip of the draw page that shows the next draw-count reward and the draws it still needs,
/// or that all have been got; a tap opens the list of them all.
class BonusRoot : public UIBase {
 public:
  void Init(const Array<Shared<CountReward>>& countRewards, Shared<Data::GachaData> gachaData);
  void LoadImage(std::string iconPath, std::string nextIconPath);
  void OnClick_Bonus();

 private:
  /// `iconPath` into the item picture, shown once it is there; `nextIconPath` when none comes.
  void LoadIcon(std::string iconPath, std::string tag, std::string nextIconPath);
  void ShowCard(const CountReward& reward);
  void ShowItem(const CountReward& reward);
  void ShowCollection(const Network::Response::MasterCollection::List& collection);
  Step loadStill(Shared<Network::Response::MasterCollection::List> collectionMaster);
  Step BonusListProc();
  template <class T>
  Ref<T> IconIn(const Ref<GameObject>& iconTemplate);

  OptionalRef<RawImage> imageIconItem;
  Ref<Transform> transParentCard;
  OptionalRef<GameObject> completeObj;
  OptionalRef<Text> textOmake;
  Ref<Button> buttonOmake;
  Ref<GameObject> cardSPrefab;
  Ref<GameObject> cardPartsSPrefab;
  OptionalRef<IconChara> charaIcon;
  OptionalRef<RawImage> WallStillImage;
  OptionalRef<GameObject> WallStill;
  OptionalRef<GameObject> goIconUserRoot;
  OptionalRef<RawImage> imageIconUser;
  OptionalRef<GameObject> goMarkMovie;
  Shared<Data::GachaData> gachaData;
  FIELDS(BonusRoot, imageIconItem, transParentCard, completeObj, textOmake, buttonOmake,
         cardSPrefab, cardPartsSPrefab, charaIcon, WallStillImage, WallStill, goIconUserRoot,
         imageIconUser, goMarkMovie)
};

}  // namespace UI
}  // namespace TAVRO::Gacha
