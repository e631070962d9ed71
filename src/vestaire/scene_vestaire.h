#pragma once

#include "core/app/app_scene_base.h"
#include "net/master/master_collection.h"

namespace TAVRO::SceneVestaire {

namespace Sequence {
class SequenceManager;
}

/// What the dress-up app keeps while it is covered: the character shown and the item whose
/// how-to-get dialog was opened, so that it comes back on them.
struct RestoreVestaireSceneState : SceneHome::RestoreSceneStateBase {
  Shared<Network::Response::MasterCollection::List> initCollection;
  int initCharaID = 0;
};

/// The dress-up app: the player picks a character, dresses him, chooses his home picture, music
/// and still, hears his lines and makes him the one on the home. Opened from the home's icon, or
/// through PlayScene on an item that another app shows.
class SceneVestaire : public SceneHome::AppSceneBase {
 public:
  using Collection = Shared<Network::Response::MasterCollection::List>;

  /// Opens the app over the current ones on `collection` of `chara_id`; a still names its own
  /// character.
  static void PlayScene(Collection collection, int chara_id);
  static void ResetInitSelectStatus();
  static Collection InitSelectItem();
  static int InitSelectCharaID();

  std::string LocalizeLabel() const override { return "HOME_APP_VESTAIRE"; }
  SceneId SceneID() const override { return SceneId::SceneVestaire; }
  std::string BgmPath() const override;
  Shared<SceneHome::RestoreSceneStateBase> RestoreState() override;
  Step Prepare() override;
  Step Intro() override;
  Step Release() override;
  Step Interrput() override;
  Step Resume() override;
  Step Restore(Shared<SceneHome::RestoreSceneStateBase> option) override;

  void ReturnPrevApp() { SetReturnPrevApp(); }
  void ReturnHome() { SetReturnHome(); }
  void IsEndPrepare(bool value) { isEndPrepare = value; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Step CallApis();
  /// Closes the how-to-get dialogs whose item or card the player has got meanwhile and shows the
  /// others with the routes named now.
  static Step RefreshHowToGet();

  bool isEndPrepare = false;
  OptionalRef<Sequence::SequenceManager> seqMng;
  FIELDS(SceneVestaire, seqMng)
};

}  // namespace TAVRO::SceneVestaire
