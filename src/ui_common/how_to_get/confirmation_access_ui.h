#pragma once

#include "core/ui/ui_base.h"
#include "net/master/master_collection.h"
#include "net/records/mission.h"
#include "net/records/target_access.h"
#include "ui_common/modal/modal_button.h"

namespace TAVRO::SceneContacts {

/// The two routes by which a card's reward can be had when the card itself is not owned.
ENUM(HowToGetRouteType, Fragment = 0, Card = 1)

/// One row of the how-to-get dialogs: where a thing can be had, and a button that goes there. A
/// source that is not open yet is drawn greyed and answers with a toast.
class ConfirmationAccessUI : public UIBase {
 public:
  using Access = Network::Response::TargetAccess::Target::Access;
  using Collection = Shared<Network::Response::MasterCollection::List>;

  /// A source of `TaAccessType`. `goAction` runs after a jump; `itemId` and `needNum` above 0
  /// send the quest map to a part that drops the item.
  void Init(Shared<Access> access, Action<> goAction, int itemId = -1, int needNum = -1,
            bool isCardFragment = false);
  /// The card of the collection, which the player owns.
  void InitForHowToGetRewardForHaveCard(Collection collection, Action<Collection> onClick);
  /// Enough fragments to compose the card.
  void InitForHowToGetRewardForComposit(Action<> onClick);
  void InitForHowToGetRute(HowToGetRouteType type, Action<> onClick);

  /// The source this row goes to; null for the card rows.
  Shared<Access> Source() const { return accessData; }

  /// Whether a source of `all` is listed among an item's routes: a ranking gives way to the hunt
  /// of its event; a mission the master data lack, a panel mission with nothing left to receive
  /// and a weekly quest before its release are left out.
  static bool IsListed(const Array<Shared<Access>>& all, const Access& source);
  /// Whether the weekly quests are out: the server names their release, and it has come.
  static bool IsWeekQuestReleased();

  /// The player's mission of the last mission list received, or null.
  static Shared<Network::Response::Mission::List> GetMission(int mission_id);
  /// "chapter, part" of a quest part, and whether the part lies in a reverse mode; empty for an
  /// unknown part.
  static std::string GetPartName(int id, bool& isReverseMode);

 protected:
  /// A gacha, a shop offer or a mission may have closed while the row was hidden.
  void OnEnable() override;

 private:
  static bool IsMissionOpen(int missionId);
  void Draw(const char* sprite, const char* glyph, std::string name, bool able);
  void DrawIcon(const char* sprite, const char* glyph);
  void Draw(std::string name, bool able);
  void SetName(std::string name);
  void OnTap(Action<> jump);
  /// Jumps to an open source; false when the source leads nowhere, or nowhere that counts as
  /// followed.
  bool Jump();
  /// A closed source: the re-run of its event where one runs, else a toast.
  void JumpClosed();
  void JumpToRevival(int eventId);

  OptionalRef<Image> imageIcon;
  OptionalRef<Text> textIcon;
  OptionalRef<Text> textName;
  Ref<Modal::Button> buttonGo;
  OptionalRef<GameObject> disable;
  Shared<Access> accessData;
  Action<> goAction;
  int itemId = -1;
  int needNum = -1;
  bool isCardFragment = false;
  /// Whether the source is open: the server's word, closed for good once it has ended.
  bool isAble = true;
  FIELDS(ConfirmationAccessUI, imageIcon, textIcon, textName, buttonGo, disable)
};

}  // namespace TAVRO::SceneContacts
