#pragma once

#include <vector>

#include "core/app/app_scene_base.h"
#include "data/cards/card_data.h"
#include "engine/scene/game_object.h"
#include "net/records/card_growth.h"

namespace TAVRO::SceneContacts {

class ContactsUI;
class ContactsHeaderViewController;
class ContactsModalUI;

/// The card app: the list of the player's cards and fragments, a card's details and its growth.
/// Other screens set the statics below before opening it. Other features reach the scene through
/// this header, so it finds its parts when it wakes rather than listing them as fields.
class SceneContacts : public SceneHome::AppSceneBase {
 public:
  struct Option {
    /// The fragment whose compose or how-to-get dialog opens with the list; 0 for none.
    int SelectCardPartsItemId = 0;
  };
  /// The master id of a card whose details open first; 0 or less opens the list.
  static inline int FirstCardId = 0;
  static Option option;

  static void PlayContactsScene();
  /// Forgets the entry values, as the game does on a restart.
  static void ResetStatics();

  std::string LocalizeLabel() const override;
  SceneId SceneID() const override { return SceneId::SceneContacts; }
  std::string BgmPath() const override;
  Shared<SceneHome::RestoreSceneStateBase> RestoreState() override;
  Step Prepare() override;
  Step AfterPrepare() override;
  Step Release() override;
  Step Interrput() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;

  /// Back to the home screen.
  void ReturnHome();
  /// Back to the app below, or to the quest map when a lost dance battle sent the player here.
  void ReturnApp();
  int GetCardId() const;
  bool GetIsChara() const;

  Ref<ContactsUI> contactsUI;
  Ref<ContactsHeaderViewController> headerUI;
  Ref<ContactsModalUI> modalUI;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetBackKey();
  void OpenFirstView();
  Step PrepareTree();

  std::vector<Ref<GameObject>> roots;
  std::vector<bool> isRootsActive;
};

/// The card whose tree is to be shown; one of the two entries is set.
struct TreeCardData {
  Shared<Data::CharaCardData> charaCardData;
  Shared<Data::MemoryCardData> memoryCardData;
  bool isChara = true;
  /// The tree of this card has been prepared.
  bool isLoadEnd = false;

  void SetData(Shared<Data::CharaCardData> card);
  void SetData(Shared<Data::MemoryCardData> card);
  /// The owned card of that master id; none when the player lacks it.
  void SetDataByCardId(int card_id, bool IsChara);
  /// The master id of the card held; 0 without one.
  int CardId() const;
  /// The card's row in the store, read again by its id, as a request may have replaced it.
  Shared<Data::CardData> Card() const;
};

/// The state shared by every screen that leads into or out of a card's enhance tree, and the
/// entry points from other scenes. A preparation object loads the tree's layout and finds the
/// card's tree record.
class EnhanceTreeOption {
 public:
  NESTED_ENUM(NodeType, start = 1, enhance = 2, reward = 3, rankup = 4, blooming = 5, hide = 6,
              item = 7)
  NESTED_ENUM(UnlockStatus, releaseable = 1, released = 2, unreleseable = 3, notShow = 4)

  using EnhanceTreeCardData = TreeCardData;

  static inline EnhanceTreeCardData cardData{};
  static inline bool isFirstEnhanceTree = false;
  /// Backing out of a tree opened from outside lands on the card's details.
  static inline bool isCanBackInfo = false;
  /// The node whose release dialog opened last.
  static inline int saveNode = 0;
  /// The next built tree scrolls to the node that grants this collection; 0 for none.
  static inline int collectionId = 0;
  /// The next built tree reopens the release dialog of `saveNode`.
  static inline bool isGoNode = false;
  static inline bool isLoading = false;
  /// The last preparation found the tree open.
  static inline bool isOpen = false;
  /// The next built tree reopens the level-cap dialog; also set while that dialog is open.
  static inline bool IsGoLevelLimitExceedModal = false;
  static inline Action<> StartAction;
  static inline Action<> ReturnAction;
  static inline Action<> HomeAction;

  /// From another scene: asks for the card's tree and opens the card app on it when it is open.
  static void PlayEnhanceTree(int card_id, bool IsChara, int collection_id);
  /// Back from another scene onto the tree left, with the saved node's dialog opened once.
  static void BackEnhanceTree();
  static void SetAction(Action<> startAction, Action<> returnAction, Action<> homeAction);
  /// Dialogs hidden while a tree opened from them shows; destroyed ones are skipped on return.
  static std::vector<Ref<GameObject>>& preModal();
  static void Reset();

  /// Loads the card's layout and waits for its tree record, which it keeps in `option`;
  /// `action` runs at the end.
  static Step Prepare(Shared<EnhanceTreeOption> option, Action<> action, bool isLoadingView);
  /// The tree found by `Prepare`: the card's own, never another card's.
  Shared<Network::Response::CardTree> cardTree;
};

}  // namespace TAVRO::SceneContacts
