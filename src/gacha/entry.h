// How the rest of the game opens the gacha app and reads what it is doing: the scene with its
// static entry points. Its screens are only declared here.
#pragma once

#include <string>
#include <vector>

#include "core/app/app_scene_base.h"
#include "core/app/app_scene_manager.h"
#include "core/sequence/sequence.h"
#include "engine/render/texture.h"
#include "net/records/appeal_card.h"
#include "net/records/box_gacha.h"
#include "net/records/card_result.h"

namespace TAVRO::Gacha {
class GachaHeaderViewController;
class GachaResultViewController;
namespace UI {
class GachaTop;
class GachaResult;
}  // namespace UI
namespace Direction {
class DirectionTop;
}
namespace Result {
class ResultList;
}
}  // namespace TAVRO::Gacha
namespace TAVRO::CardCutin {
class CardCutinView;

/// Plays, under `parent`, the cut-ins of the cards that rewards brought, one after another, as the
/// post box shows a present's; ends after the last. `StopCardCutins` ends the one playing.
Step PlayCardCutins(std::vector<Shared<Network::Response::CardResult>> results,
                    Ref<Transform> parent);
void StopCardCutins();
}  // namespace TAVRO::CardCutin
namespace TAVRO::Tutorial {
class Arrow;
class Filter;
class Message;
}  // namespace TAVRO::Tutorial

namespace TAVRO::SceneGacha {

/// What a caller hands to the gacha app before opening it. It lasts until the app is closed.
class SceneOption {
 public:
  /// The gacha to show first; -1 (and 0, which older callers pass) for the first tab.
  int InitGachaId() const { return initGachaId; }
  void SetInitGachaId(int gachaId) { initGachaId = gachaId; }
  /// Gachas that notices announced; the app asks for the list again when one is unknown.
  const std::vector<int>& InitCheckGachaIdList() const { return initCheckGachaIdList; }
  /// Ids of 0 and below are not gachas and are ignored.
  static void InitCheckGachaIdListAdd(int gachaId);
  void Reset() { *this = SceneOption(); }

 private:
  int initGachaId = -1;
  std::vector<int> initCheckGachaIdList;
};

/// The gacha app: the top with a tab per gacha and its draw buttons, the reveal of a draw, the
/// results. Its flow is a state machine (`Sequence::Sequence`); screens switch it only through
/// `Call_NextSequence`.
class SceneGacha : public SceneHome::AppSceneBase {
 public:
  using LoadOption = SceneHome::App::LoadOption;
  using NextSequenceFunc = Action<int, Shared<Util::Sequence::SequenceOptionBase>>;

  /// Opens the app at that gacha (-1 or 0 for the first tab).
  static void PlayGachaScene(int gachaId, LoadOption option = LoadOption::None);
  /// At the displayed gacha with that master code; false, and the first tab, when none has it.
  static bool PlayGachaScene(const std::string& gachaCode, LoadOption option = LoadOption::None);

  static SceneOption& option();
  /// Opened from a mission's button: back returns to the missions. Cleared on release.
  static bool& IsFromMission();
  /// A reveal runs; no draw is sent meanwhile.
  static bool& IsDirectioning();
  /// Switches the running state machine; empty until the first Setting state and after the scene.
  static NextSequenceFunc& Call_NextSequence();
  /// The first run is at its tutorial draw.
  static bool IsTutorial();
  /// The first run has not gone past the step that the tutorial draw reaches.
  static bool IsTutorialResult();
  /// Whether preparation must ask for the gacha list again.
  static bool IsNeedApi();

  std::string LocalizeLabel() const override { return "HOME_APP_GACHA"; }
  SceneId SceneID() const override { return SceneId::SceneGacha; }
  std::string BgmPath() const override { return "bgm006"; }
  Step Prepare() override;
  Step AfterPrepare() override;
  Step Interrput() override;
  Step Resume() override;
  Step Release() override;

  /// The header's home and back actions; back is the back key's too. Going home also ends a lost
  /// battle's way back to its map; back takes that way, or back to the missions, before the app
  /// below.
  void SetReturnHome() override;
  void SetReturnPrevApp() override;

  /// Puts the tutorial arrow where it shows over the dialog layer, shifted by the offsets.
  void SetArrowPositionFrom3dToModal(const Ref<Tutorial::Arrow>& arrow, float offsetX,
                                     float offsetY);
  /// The showcase of the gacha's featured cards, over the app.
  void OpenPickupModal(Shared<Network::Response::AppealCard> appealCard, bool bRevival);

  /// Puts the filter's first hole over the dialog layer at its target.
  void SetMaskFrom3dToModal(const Ref<Tutorial::Filter>& filter);

  const Ref<Gacha::GachaHeaderViewController>& Header() const { return header; }
  const Ref<Gacha::UI::GachaTop>& TopView() const { return gachaTop; }
  const Ref<Gacha::Direction::DirectionTop>& DirectionView() const { return directionTop; }
  const Ref<Gacha::Result::ResultList>& ResultList() const { return resultList; }
  const Ref<Gacha::UI::GachaResult>& ResultTop() const { return resultTop; }
  const Ref<CardCutin::CardCutinView>& CardCutinView() const { return cardCutinView; }

 protected:
  void OnDestroy() override;

 private:
  Step RequestEventIconIfNeed();

  static constexpr int kNoPhoneRenderType = -1;
  static constexpr int kPhoneRenderTypeUI = 1;

  /// How the phone's frame was drawn before the app, given back when the app goes.
  int prevPhoneRenderType = kNoPhoneRenderType;
  Ref<Gacha::GachaHeaderViewController> header;
  Ref<Gacha::UI::GachaTop> gachaTop;
  Ref<Gacha::Direction::DirectionTop> directionTop;
  Ref<Gacha::Result::ResultList> resultList;
  Ref<Gacha::UI::GachaResult> resultTop;
  Ref<CardCutin::CardCutinView> cardCutinView;
  OptionalRef<Transform> goGachaRoot;
  OptionalRef<Util::Sequence::SequenceManagerBase<SceneGacha>> sequenceManager;
  FIELDS(SceneGacha, header, gachaTop, directionTop, resultList, resultTop, cardCutinView,
         goGachaRoot, sequenceManager)
};

}  // namespace TAVRO::SceneGacha

namespace TAVRO::SceneBoxGacha {
class BoxGachaRoot;

// The box gacha's prize row and box picker, as another screen lists a box with them. Each takes
// an object made from the widget's template and does nothing when it holds no such widget.

/// Shows one prize of a box, with its master row (none when the master data lacks it).
void InitPrizeRow(const Ref<GameObject>& row,
                  const Network::Response::BoxGacha::List::Box::Reward& reward,
                  const Network::Response::MasterBoxGacha::List::Box::Reward* master);
/// Lists the boxes of `data` with `boxId` chosen (below 1: the current box); `onSelect` hears each
/// choice.
void InitBoxPicker(const Ref<GameObject>& picker, Shared<Network::Response::BoxGacha::List> data,
                   int boxId, Action<int> onSelect);

/// An event's box gachas: draws that take rewards out of a box of fixed stock, paid with the
/// event's points, and the move on to the next box once the box's pickups are drawn.
class SceneBoxGacha : public SceneHome::AppSceneBase {
 public:
  /// Opens the app on the event's box gacha `boxGachaId` (0, or an unknown id, for the first).
  static void PlayBoxGachaScene(int eventId, int boxGachaId);
  /// The next opening's back button names the event app, as it does when opened from a quest map.
  static void SetBackToEvent();
  /// What the last PlayBoxGachaScene handed over.
  static int& eventId();
  static int& boxGachaId();

  std::string LocalizeLabel() const override { return ""; }
  SceneId SceneID() const override { return SceneId::SceneBoxGacha; }
  std::string BgmPath() const override;
  Step Prepare() override;
  Step Intro() override;

  /// Asks whether to skip the rest of the box, and skips it on consent.
  void OnSkip(Shared<Network::Response::BoxGacha::List> data);
  void OnSkipWithCallback(Shared<Network::Response::BoxGacha::List> data, Action<bool> didSkip);
  Step SkipGacha(Shared<Network::Response::BoxGacha::List> data, Action<bool> didSkip);

  /// The tag picture of the box gacha at `gachaIndex` of the event's `gachaNum`, in the player's
  /// language: the first picture when the event has one box gacha or the index has none.
  Ref<Texture> GetTagTexture(int gachaNum, int gachaIndex) const;

  const Ref<BoxGachaRoot>& Root() const { return boxGachaRoot; }

 private:
  std::vector<OptionalRef<Texture>> textureTagEnglish;
  std::vector<OptionalRef<Texture>> textureTagJapanese;
  Ref<BoxGachaRoot> boxGachaRoot;
  FIELDS(SceneBoxGacha, textureTagEnglish, textureTagJapanese, boxGachaRoot)
};

}  // namespace TAVRO::SceneBoxGacha
