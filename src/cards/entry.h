#pragma once

#include <vector>

#include "core/app/app_scene_base.h"
#include "engine/scene/game_object.h"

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

  std::vector<Ref<GameObject>> roots;
  std::vector<bool> isRootsActive;
};

/// Where the card app opens a card's enhance tree. The tree screen itself is not in the game yet:
/// a request for it opens the card's details, and the node asked for is kept here.
class EnhanceTreeOption {
 public:
  static inline int cardId = 0;
  static inline bool isChara = true;
  static inline int collectionId = 0;
  /// The app was asked to open at a tree.
  static inline bool isFirstEnhanceTree = false;
  /// Backing out of that tree leads to the card's details.
  static inline bool isCanBackInfo = false;
  static inline bool isGoNode = false;
  /// The level-cap dialog is open.
  static inline bool IsGoLevelLimitExceedModal = false;
  /// The tree of the card last asked for is open to the player.
  static inline bool isOpen = false;

  /// Opens the card app at the card's tree, focused on the node that grants the collection.
  static void PlayEnhanceTree(int _cardId, bool _isChara, int _collectionId);
  /// Dialogs hidden while a tree opened from them shows; destroyed ones are skipped on return.
  static std::vector<Ref<GameObject>>& preModal();
  static void Reset();
};

}  // namespace TAVRO::SceneContacts
