#pragma once

#include <map>
#include <vector>

#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "data/gacha/gacha_data_manager.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "gacha/modal/list_modal.h"

namespace TAVRO::Gacha {

using ModeLot = Network::Response::Gacha::List::TypeGacha::ModeLot;
using LotRate = ModeLot::Lot;
using MasterGachaList = Network::Response::MasterGacha::List;

namespace UI {

/// One prize of the rates list: its rarity, name, character and rate.
class LotInfo : public UIBase {
 public:
  void Init(const Shared<LotRate>& lot, const Shared<MasterGachaList::Lot>& masterLot);
  void SetRarity(int rarity, bool bURPlus);
  Vec2 ItemSize();
  /// The rate as shown: cut, not rounded, to two decimals ("0.125" shows 0.12).
  static std::string RateText(float rate);

 protected:
  void OnDestroy() override;

 private:
  void SetAttribute(int sin, bool hideWithout);

  OptionalRef<Text> rairityText;
  OptionalRef<Text> cardNameText;
  OptionalRef<GameObject> slashObj;
  OptionalRef<Text> charaNameText;
  OptionalRef<Text> lotText;
  OptionalRef<RawImage> imageIconAttribute;
  Vec2 itemSize{};
  FIELDS(LotInfo, rairityText, cardNameText, slashObj, charaNameText, lotText, imageIconAttribute)
};

/// The title of one ticket's section of the rates list.
class LotSubTitle : public UIBase {
 public:
  void Init(const Shared<MasterGachaList::Mode>& mode);
  Vec2 ItemSize();

 private:
  OptionalRef<RawImage> imageIconTicket;
  OptionalRef<Text> textTitle;
  Vec2 itemSize{};
  FIELDS(LotSubTitle, imageIconTicket, textTitle)
};

}  // namespace UI

/// One page of the rates list. Only the rows and titles in view exist, from two pools.
class LotViewController : public UIBase {
 public:
  struct Grouped {
    /// Card prizes by rank, UR+ (6) above UR (5).
    std::map<int, std::vector<Shared<MasterGachaList::Lot>>, std::greater<>> cards;
    std::vector<Shared<MasterGachaList::Lot>> items;
  };

  void Init(Shared<MasterGachaList> masterGacha, std::vector<Shared<ModeLot>> modeLots,
            std::string textWarning, bool bTicket);
  /// Builds the page the next time it is shown.
  void LazyInit(Shared<MasterGachaList> masterGacha, std::vector<Shared<ModeLot>> modeLots,
                std::string textWarning);
  void Clear();
  void ResetScrollPosition();
  Vec2 GetItemPos(int indexLotInfo, int indexSubtitle, bool bSubtitle);
  /// The master prizes of the server's prize rows, grouped and each group in its order.
  static Grouped GetLotInfo(const MasterGachaList& masterGacha, const Array<Shared<LotRate>>& lots);
  /// The prize rows of the normal page: every prize once, with the first mode's rate.
  static Array<Shared<LotRate>> UnionOfPrizes(const std::vector<Shared<ModeLot>>& modeLots);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Step LayoutSetup(Shared<MasterGachaList> masterGacha, std::vector<Shared<ModeLot>> modeLots,
                   bool bTicket);
  void AddRows(Array<Shared<::UI::LazyScrollItem>>& items, const MasterGachaList& masterGacha,
               const Array<Shared<LotRate>>& lots, int& rows, int titles);
  void AddTitle(Array<Shared<::UI::LazyScrollItem>>& items,
                const Shared<MasterGachaList::Mode>& mode, int rows, int& titles);
  /// A row or a mode's title from its pool, set up and placed with its centre at `pos`; handed
  /// back to the pool when it leaves the view.
  Ref<UI::LotInfo> AddItem(const Shared<LotRate>& lot,
                           const Shared<MasterGachaList::Lot>& masterLot, Vec3 pos);
  Ref<UI::LotSubTitle> AddItemSubtitle(const Shared<MasterGachaList::Mode>& mode, Vec3 pos);
  void ReturnItem(const Ref<UI::LotInfo>& row);
  void ReturnItemSubtitle(const Ref<UI::LotSubTitle>& title);
  float WarningHeight() const;

  Ref<ScrollRect> scrollRect;
  Ref<VerticalLayoutGroup> verticalLayoutGroup;
  OptionalRef<Text> warningText;
  Ref<UI::LotInfo> lotInfoClone;
  Ref<UI::LotSubTitle> lotSubTitleClone;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<UI::LotInfo> lotInfoPool;
  OrbisUtil::ObjectPool<UI::LotSubTitle> lotSubtitlePool;
  Shared<MasterGachaList> _masterGacha;
  std::vector<Shared<ModeLot>> _modeLots;
  std::string _textWarning;
  bool bLazyInit = false;
  FIELDS(LotViewController, scrollRect, verticalLayoutGroup, warningText, lotInfoClone,
         lotSubTitleClone)
};

}  // namespace TAVRO::Gacha

namespace TAVRO::Gacha::Modal {

/// The draw rates of a gacha: its ordinary draws on one page, its ticket draws on another.
class ModalLot : public ListModal {
 public:
  static constexpr std::string_view kTemplatePath = "Gacha/Modal_Lot";

  void Init(const Shared<Data::GachaData>& gachaData, Action<> onCloseFinished);
  void SetTicketImage(const Shared<Data::GachaData>& gachaData,
                      const std::vector<Shared<ModeLot>>& modeLots);

 private:
  void ShowPage(bool ticket);

  Ref<LotViewController> lotViewNormal;
  Ref<LotViewController> lotViewTicket;
  OptionalRef<Toggle> toggleChange;
  std::vector<Ref<RawImage>> imageTickets;
  OptionalRef<Texture> textureTicketUR;
  OptionalRef<Texture> textureTicketURPlus;
  FIELDS(ModalLot, lotViewNormal, lotViewTicket, toggleChange, imageTickets, textureTicketUR,
         textureTicketURPlus)
};

}  // namespace TAVRO::Gacha::Modal
