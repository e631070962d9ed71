#pragma once

#include <string>

#include "core/ui/ui_base.h"
#include "quest/quest_types.h"

namespace TAVRO::SceneQuest::UI {

namespace Event {
class HantPointInfoUI;
}

class AdModalButtonControlUI;
class ChapterChangeUI;
class ChapterSelectButtonUI;
class HeaderUI;
class CampaignControl;
class EventButtonControlUI;
class SaleControlUI;
class MapChangeButtonUI;
class MapInfoUI;
class QuestMapControlUI;

/// What SetActiveUI switches.
ENUM(QuestUINumber, BACK_APP = 0, BACK_SCREEN = 1, MAPCHANGE_BUTTON = 2, CHAPTER_SELECT_BUTTON = 3,
     MAPINFO = 4, HANT_POINT_INFO = 5, EVENT_BUTTON_CONTROL = 6, QUEST_MAP_CONTROL = 7,
     HEADER_UI = 8, SUPPORT_ITEM_PURCHASE_MODAL_PARENT = 9, TEAM_EDIT_UI = 10, ITEM_BOOST = 11)

/// The fixed parts of the quest screen above the map: the header, the map and chapter buttons,
/// the map's info box, the event panels and the map's decoration. Its statics act on the one on
/// screen and do nothing without it or without the widget they need.
class QuestUI : public UIBase {
 public:
  static Ref<QuestUI> Instance();

  /// Prepares every widget of the screen, at each build of the map.
  void Initialize();
  static void SetMap();
  static void SetActiveUI(QuestUINumber num, bool active);
  static void SetActiveCanvasPhone();
  /// Shown on the main story once its first chapter's normal map is cleared.
  static void SetActiveMapChangeButton();
  static void SetActiveMapChangeButton(bool active);
  static void SetMapChangeButtonText();
  /// Back actions of the dialogs on the map, which the header's back button runs.
  static void SetOnBackButton(int id, Action<> action);
  static void RemoveOnBackButton(int id);
  /// The key under which the screen itself registers its back action.
  static int BackKey();
  static void SetActiveLauncher(bool active);
  static void UpdateBackAppName();
  /// The header's rank, after the player may have risen.
  static void PlayerLevelUpdateView();
  /// The header's AP, which a rise refills.
  static void UpdateAPInfoByLevelUp();
  /// The hunt-point panel, for a hunt event's map.
  static void InitializeHantPointInfo();
  static void UpdateBadgeInfoOnQuestMap();
  static void UpdateBadgeInfoOnEventIcon();
  static void UpdateHantItemNum();
  /// The sale icons from the last chapter reply; again after a sale dialog closed.
  static void InitSaleControl();
  /// The boosts of the map on screen.
  static void InitCampaignControl();
  static Step LoadQuestMapObjTexture(std::string questCode, int chapterNo, MapType mapType);
  static void SetNowModeCanGetResultNum();
  static void SetNowHaveKeyItemNum();
  static void SetMapInfo();
  static Step PlayAnim_MapChangeIn();
  static Step PlayAnim_MapChangeOut();
  static Step PlayAnim_ChapterChangeIn();
  static Step PlayAnim_ChapterChangeOut();
  static Step EventMenuClose();
  static Ref<HeaderUI> Header();
  /// Where the glow-stick purchase dialog opens, so that it hides with the rest of the screen.
  static Ref<GameObject> SupportItemPurchaseModalParent();
  /// Hides the AP advert while a dialog that has its own adverts is open; true shows it only
  /// where the last refresh chose it.
  static void SetAlphaAdModalButtonUI(bool active);
  /// Chooses the advert to offer again and shows it; with the flag, not while a battle
  /// preparation or quick clear dialog is open.
  static void SetActiveAllAdModalButtonUI(bool isCheckActiveBattlePrepareOrQuickClear);
  /// Takes every action off the reward-card button, leaving one that does nothing: for a
  /// layout's control to call.
  void InitializeDurne();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<MapChangeButtonUI> mapChangeButtonUI;
  OptionalRef<ChapterChangeUI> chapterChangeUI;
  OptionalRef<ChapterSelectButtonUI> chapterSelectButtonUI;
  OptionalRef<MapInfoUI> mapInfoUI;
  OptionalRef<Event::HantPointInfoUI> hantPointInfoUI;
  OptionalRef<EventButtonControlUI> eventButton;
  OptionalRef<SaleControlUI> saleControlUI;
  OptionalRef<CampaignControl> campaignControl;
  OptionalRef<QuestMapControlUI> questMapControlUI;
  OptionalRef<HeaderUI> headerUI;
  OptionalRef<AdModalButtonControlUI> adModalButtonControlUI;
  OptionalRef<GameObject> supportItemPurchaseModalParent;
  OptionalRef<GameObject> teamEditUI;
  OptionalRef<Button> buttonRewardCard;
  FIELDS(QuestUI, mapChangeButtonUI, chapterChangeUI, chapterSelectButtonUI, mapInfoUI,
         hantPointInfoUI, eventButton, saleControlUI, campaignControl, questMapControlUI, headerUI,
         adModalButtonControlUI, supportItemPurchaseModalParent, teamEditUI, buttonRewardCard)
};

}  // namespace TAVRO::SceneQuest::UI
