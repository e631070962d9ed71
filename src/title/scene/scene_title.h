#pragma once

#include <string>

#include "core/scene/scene_base.h"

namespace TAVRO::SceneTitle {

class TitleViewController;

/// The first scene after every start or restart. It logs in, starts loading what the game needs,
/// waits for the player's tap and the checks that follow it, and leaves for the prologue or the
/// home. The loading runs on the scene manager's object, so it survives the scene; the prologue
/// takes it over through the statics.
class SceneTitle : public OrbisUtil::Scene::SceneBase {
 public:
  /// Of 8 units in all.
  static constexpr int kGameStartUnits = 8;
  /// The login chain's: the addresses and four steps.
  static constexpr int kLoginUnits = 5;

  bool IsLastMaintance() const { return isLastMaintance; }
  bool IsLastAppUpdate() const { return isLastAppUpdate; }
  bool IsFinishedProcessForGameStart() const { return isFinishedProcessForGameStart; }

  /// Also run again by the title's tap after a login that hit maintenance or failed.
  Step ProcsForLogin();

  /// The loading, and how far it has come. The handle stays set once the loading has ended.
  static Coroutine& coProcessForGameStart();
  static int processForGameStartProgressCount();
  static const std::string& lastSetProgressText();
  /// While the prologue stores the name, the loading counts but leaves the overlay alone.
  static bool IsSetNameNow();
  static void SetIsSetNameNow(bool flag);

  /// The live title scene, or none.
  static Ref<SceneTitle> Current();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Start() override { StartCoroutine(Run()); }

 private:
  Step Run();
  Step ShowTitle();
  /// Whether the loading may begin before the tap: after a login whose terms are agreed.
  bool MayLoadBeforeTap() const;
  Step WaitForTap();
  Step LeaveTitle();

  Step ProcsForBeforeLogin();
  Step GetUrl();
  Step ConnectPf();
  Step Login();
  Step InitNotification();
  Step StoreIdentity(std::string authCode, std::string termId);
  void ReadStatus(int apiStatus);

  // The sign-in's troubles, each told to the player, in scene_title_sign_in.cpp. Nothing signs in
  // while the stored identity cannot be used, so no account ever takes the place of theirs.
  Step CheckStoredIdentity();
  /// Until the player chooses a new game or a transfer code; the stored identity is then kept
  /// aside and the device signs in afresh.
  Step ChooseAfterLostAccount(std::string textKey);
  Step ExplainStoreFailure(std::string textKey, std::string buttonKey);

  Step ReloadIfChangeLanguage();
  void StartProcessForGameStart();

  OptionalRef<TitleViewController> titleVC;
  OptionalRef<GameObject> modalAttPrefab;
  bool isLastMaintance = false;
  bool isLastAppUpdate = false;
  bool isFinishedProcessForGameStart = false;
  bool bGameStart = false;
  /// The player chose to bring their account back with a transfer code: the title opens the entry.
  bool bOffersTransferCode = false;
  FIELDS(SceneTitle, titleVC, modalAttPrefab)

  friend class TitleGameStart;
};

}  // namespace TAVRO::SceneTitle
