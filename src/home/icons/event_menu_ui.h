#pragma once

#include "data/home/event_icon_manager.h"
#include "data/shop/sale_data_manager.h"
#include "home/icons/menu_icon_base.h"
#include "net/enums/event.h"
#include "net/records/mission.h"

namespace TAVRO::SceneHome::UI::MenuIcon {

/// The icon of one of the server's event icon rows (an event's hub, a pop-up, a mission, a gacha,
/// a sale, a birthday, a group of events, a web link), or of the two the home makes itself: the
/// past events (-999) and the re-run gacha (-1000). It shows the row's title, the badge of its
/// kind and how long its offer still runs, and a tap opens what the row leads to. In the
/// anniversary dialog it also greys and marks itself as its offer completes, sells out or ends.
/// Opening runs on the scene manager, so that it outlives the icon.
class EventMenuUI : public MenuIconBase {
 public:
  /// Binds the icon to its row; `fromAnniversary` for an icon of the anniversary dialog.
  void SetEvent(int event_id, bool fromAnniversary = false);
  int EventID() const { return eventID; }
  /// Name, remaining time, the anniversary marks and the badge, anew.
  void UpdateView();

  /// Sets the badge's style by the row's kind and counts it.
  int CalcBadgeCount(int id);
  /// What the badge of that row counts, from the store of its kind; 0 without a row.
  static int GetBadgeCount(int id);
  /// The mission of the last mission list; with `bBadge`, none for a cooperation the player has
  /// not joined, which counts nothing.
  static Shared<Network::Response::Mission::List> GetMission(int mission_id, bool bBadge);
  /// Shows the time-limited sale's offer; when the player went on to the shop from it, runs
  /// `_goShop`, and when the sale has sold out, rebuilds the home's icons without it.
  static Step OpenTimeLimitSale(Shared<Data::SaleData> saleData, Action<> _goShop);
  /// The row that the home makes for the past events' folder (-999) or the re-run gacha (-1000).
  static Shared<Data::EventIconData> OwnRow(int id,
                                            Data::EventIconManager::ExtendEventIconType type,
                                            std::string_view titleKey, int sortNo);

  Network::HomeIcon AppType() const override { return Network::HomeIcon::Event; }
  std::string AppName() const override;
  int BadgeCount() const override;
  void UpdateLimitTimeText() override;
  bool LoadScene() override;
  void SetActiveReproduce(bool flag) override;
  /// Opens the event's hub over the home.
  void OpenEventWindow();
  void OpenAnniversaryModal();
  /// Opens `load_scene` for the event; for the quest map only while the event runs and its hub
  /// is not already open on it.
  bool LoadSceneProc(SceneId load_scene);

  bool IsAnniversary() const { return isAnniversary; }
  void SetIsAnniversary(bool anniversary) { isAnniversary = anniversary; }
  /// Where the offer stands, as the remaining time last said.
  Network::EventStatus Status() const { return eventStatus; }
  /// Run when the hub that the icon opened closes.
  void SetEventTopCloseAct(Action<> action) { eventTopCloseAct = std::move(action); }

  /// The grey of an offer that can no longer be taken.
  static constexpr Color kGreyed{117 / 255.0f, 115 / 255.0f, 123 / 255.0f, 1};

 protected:
  void Awake() override;
  void OnEnable() override;
  void _UpdatePlayableInfo() override;
  bool ShowsGlow() const override;

 private:
  int Kind() const;
  Step TimeCountProc();
  Step UpdateForAnniversary();
  /// The anniversary step's looks.
  void Grey();
  void ShowMark(const OptionalRef<GameObject>& mark, bool shown);
  /// Once: the offer is done, its mark and text say so and the icon greys.
  void Finish(const OptionalRef<GameObject>& mark, std::string_view textKey);
  void EndOffer();
  void RunGoSceneAct();

  int eventID = 0;
  Shared<Data::EventIconData> iconData;
  Coroutine timeCountProc;
  bool isSettingEvents = false;
  Network::EventStatus eventStatus = Network::EventStatus::Prerelease;
  Coroutine coAnniversaryUpdate;
  bool isAnniversary = false;
  Action<> eventTopCloseAct;
};

}  // namespace TAVRO::SceneHome::UI::MenuIcon
