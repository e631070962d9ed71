#pragma once

#include <string>

#include "core/behaviour/behaviour_singleton.h"
#include "home/csv/home_csv_manager.h"
#include "net/master/master_collection.h"

namespace TAVRO::SceneVestaire {

/// What the dress-up app shows (character, costume, home picture, music, still) and how each
/// choice is applied: drawn, echoed into the stores at once and sent to the server without being
/// waited for. A still takes the place of the costume and picture views; choosing either of those
/// clears it here and on the server. Made on first use; the dress-up scene destroys it.
class VestaireSystem : public BehaviourSingleton<VestaireSystem> {
 public:
  using Collection = Shared<Network::Response::MasterCollection::List>;
  using ReactionType = SceneHome::CSV::HomeCsvManager::ReactionType;

  static int CharacterType();
  static void SetCharacterType(int id);
  static bool IsMovieStill();
  /// The locked item whose how-to-get dialog was opened last.
  static Collection SelectRewardInfo();
  static void SetSelectRewardInfo(Collection collection);

  static void Initialize();
  /// Shows another character in his own look; nothing is sent.
  static void ChangeCharacter(int characterId);
  static void ChangeCostume(int costumeId);
  static void ChangeBackGround(int bgId);
  static void ChangeBgm(int bgmId);
  static void ChangeStill(int stillId);
  static void ChangeMovieStill(int stillId);
  /// Speaks the line of a voice item.
  static void PlayCharaVoice(int voice_id);
  /// Makes the shown character, in his look, the one on the home.
  static Step SetHomeCharacterInfo();
  static void PlayCharacterAction(const std::string& voice_path);

  int costumeType = -1;
  int backGroundType = -1;
  int bgmType = -1;
  /// 0 or less for none.
  int movieStillType = -1;

 private:
  void _UpdateViews(Collection initSelectCollection);
  void ShowStillOrCharacter();
  void PlayBgm() const;
  /// Drops the still of the shown character from the stores and the view.
  void ClearStill();
  void PlayReaction(ReactionType type);
  Step PlayReactionProc(ReactionType type);
  void Send(int collectionId);
  Step SetHomeCharacterProc();

  int characterType = -1;
  Collection selectRewardInfo;
};

}  // namespace TAVRO::SceneVestaire
