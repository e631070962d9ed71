#pragma once

#include <string>
#include <vector>

#include "data/gacha/gacha_data_manager.h"
#include "gacha/direction/direction_data.h"
#include "gacha/direction/promotion_controller.h"
#include "gacha/entry.h"
#include "net/records/gacha.h"

namespace TAVRO::SceneGacha::Sequence {

ENUM(Sequence, Setting = 0, Main = 1, Direction = 2, Result = 3, TutorialMain = 4,
     TutorialResult = 5, Invalid = 6)

/// A draw answered by the server, handed to the reveal.
struct OptionDirection : Util::Sequence::SequenceOptionBase {
  int gachaId = -1;
  /// Where the gacha stood among the displayed gachas at the draw; -1 when absent.
  int gachaIndex = -1;
  Shared<Network::Response::GachaResult> response;
  /// The gacha is paid for with the soft currency.
  bool isVirtual = false;
};

/// What the result screens show.
struct OptionResult : Util::Sequence::SequenceOptionBase {
  int gachaId = -1;
  Shared<Network::Response::GachaResult> response;
};
struct OptionTutorialResult : OptionResult {};

class SequenceManager : public Util::Sequence::SequenceManagerBase<SceneGacha> {
 public:
  /// The tutorial states exist only when the app opens at the tutorial draw.
  void Start(const Ref<SceneGacha>& owner) override;
};

using SequenceBase = Util::Sequence::SequenceBase<SceneGacha>;

/// Builds the top; entered at the start and whenever a screen asks for the top anew.
class GachaSettingSequence : public SequenceBase {
 public:
  Step Execute() override;
  void Exit() override {}
};

/// The player browses the top and draws.
class GachaMainSequence : public SequenceBase {
 public:
  Step Execute() override;
  void Exit() override;
};

/// The result screen, then the sale offers a draw raised.
class GachaResultSequence : public SequenceBase {
 public:
  Step Execute() override;
  void Exit() override;
};

/// The tutorial states own the overlays they make.
class TutorialSequenceBase : public SequenceBase {
 public:
  void Exit() override;

 protected:
  Step ShowMessage(std::string key);

  Ref<Tutorial::Filter> filter;
  Ref<Tutorial::Arrow> arrow;
  Ref<Tutorial::Message> message;
};

/// The lesson of the tutorial draw: words, then the ten-draw button pointed at.
class GachaTutorialMainSequence : public TutorialSequenceBase {
 public:
  Step Execute() override;
};

/// The lesson after the tutorial draw: its result, then the way home.
class GachaTutorialResultSequence : public TutorialSequenceBase {
 public:
  Step Execute() override;
  void Exit() override;
};

/// The reveal of a draw: the board, the word list, the cut-ins, then the top rebuilt.
class GachaDirectionSequence : public SequenceBase {
 public:
  Step Execute() override;
  void Exit() override;

  /// The displayed gacha whose master name is that of `selectGachaId`'s; 0 when none.
  static int GetSameNameGachaId(const Data::Rows<Data::GachaData>& validGachas, int selectGachaId);

 private:
  Step Process(std::string text, std::vector<Gacha::Direction::DirectionData> data,
               Gacha::PromotionController::VillaBoardPromotion promotionType, int progress);
  Step StartProc(Gacha::PromotionController::VillaBoardPromotion promotionType);
  Step PlanchetteProc(std::string text, std::vector<Gacha::Direction::DirectionData> data);
  Step ResultListProc(std::string text, std::vector<Gacha::Direction::DirectionData> data);
  Step CardCutinProc();
  Step EndProc();
  void Skip();
  void SkipToCardCutin();
  /// Handed to the word list, which sounds it as its first word opens.
  static void PlayWordResultSE();
  Shared<OptionDirection> Option() const;

  std::vector<Gacha::Direction::DirectionData> directionData;
  std::string directionTexts;
  Gacha::PromotionController::VillaBoardPromotion villaBoardPromotion =
      Gacha::PromotionController::VillaBoardPromotion::None;
  Coroutine coProcess;
  Coroutine coCardCutin;
  bool isSkip = false;
};

}  // namespace TAVRO::SceneGacha::Sequence
