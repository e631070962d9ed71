#pragma once

#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "data/cards/card_fragment_data.h"
#include "gacha/cutin/card_cutin_view.h"
#include "gacha/cutin/cutin_data.h"
#include "net/records/gacha.h"

namespace TAVRO::CardCutin {

/// Plays the cut-ins of won rewards one after another: the art of the cards is preloaded behind
/// the loading overlay, then each cut-in plays with its sound and voice. A tap during a cut-in
/// jumps it to its end (a new card's entrance cannot be cut short); a tap after it goes on.
///
/// Process-wide; the post box plays its presents through it as well. A run stopped from outside
/// leaves nothing behind: the next run, `Stop` or `Cleanup` ends the cut-in it was playing.
class CardCutinController : public BehaviourSingleton<CardCutinController> {
 public:
  using Results = std::vector<Shared<Network::Response::CardResult>>;
  using Lots = std::vector<Shared<Network::Response::GachaResult::Lot>>;

  /// Plays in a view made from the built-in template under `parent`, destroyed at the end.
  static Step Proc(Results cardResultData, Ref<Transform> parent, bool noUser);
  static Step Proc(Lots lotData, Ref<Transform> parent, bool noUser);
  /// Plays in the caller's view; `isDestroy` destroys it at the end.
  static Step Proc(Ref<CardCutinView> view, Results cardResultData, bool isDestroy, bool noUser);
  static Step Proc(Ref<CardCutinView> view, Lots lotData, bool isDestroy, bool noUser);

  /// The records a run of these rewards shows, in order, with the counts before and after.
  static std::vector<Shared<CutinData>> BuildRecords(const Lots& lotData, bool noUser);

  /// The tap handler during a cut-in.
  static void Skip(const PointerEventData& eventData);
  /// Ends the cut-in being played and forgets the view: the caller stopped its run.
  static void Stop();
  static void Cleanup() { Stop(); }

 private:
  Step PlayRecords(Ref<CardCutinView> view, std::vector<Shared<CutinData>> records, bool isDestroy);
  Step PlayCardCutin(Ref<CardCutinView> view, Shared<CardCutinData> data);
  Step PlayCardPartsCutin(Ref<CardCutinView> view, Shared<CardPartsCutinData> data);
  Step PlayItemCutin(Ref<CardCutinView> view, Shared<ItemCutinData> data);
  static void Init(const Ref<CardCutinView>& view, const CardCutinData& data);
  static void InitFragmentView(const Ref<CardCutinView>& view,
                               const Shared<Data::CardFragmentData>& fragment);
  static void InitItemView(const Ref<CardCutinView>& view, const Shared<Data::ItemData>& item,
                           int prevCount, int nextCount, bool isFragment);
  static Step RunTemplate(Ref<Transform> parent, std::vector<Shared<CutinData>> records);

  Weak<CardCutinView> view;
  Coroutine coCurrentProc;
  Shared<CutinData> currentData;
  bool tapped = false;
};

}  // namespace TAVRO::CardCutin
