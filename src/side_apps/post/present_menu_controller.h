#pragma once

#include <vector>

#include "data/post/present_result_manager.h"
#include "side_apps/post/present_bar.h"

namespace TAVRO::ScenePost::UI {

class ToggleMenu;

/// The post box's present tab: the presents that can still be received, newest first, received
/// one at a time or all together. The tab's badge counts the rows.
class PresentMenuController : public UIBase {
 public:
  Step Initialize(Ref<ToggleMenu> toggle);
  void UpdateView();
  void RefleshView();
  void RemoveExpriedPresents();
  void AddBar(Shared<Data::PresentData> present);
  void ReceivePresent(Ref<PresentBar> bar) { StartCoroutine(ReceivePresentProc(bar)); }
  void ReceiveAllPresent() { StartCoroutine(ReceiveAllPresentProc()); }
  const std::vector<Ref<PresentBar>>& Bars() const { return list; }

  /// Whether the server took the receipt. Only then are the presents marked received here.
  static StepOf<bool> CallReceivePresentApi(std::vector<int> presents);
  static std::string ReceivedMessage(const Data::PresentResult& result);
  /// Ends the card presentation at once, with its toast; the receipt waiting for it goes on.
  void SkipCutIn();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Step ReceivePresentProc(Ref<PresentBar> bar);
  Step ReceiveAllPresentProc();
  Step ReceivedPresentProc();
  Step PlayCutInCardResult(std::vector<Shared<Network::Response::CardResult>> results);
  /// The header, launcher and phone indicators, hidden while a card is presented.
  static void ShowSurroundings(bool visible);
  void ShowReceivedToast();
  void RemoveBars(const std::vector<Ref<PresentBar>>& bars);

  OptionalRef<PresentBar> presentBarTemplate;
  OptionalRef<Button> buttonReceiveAllPresent;
  OptionalRef<Text> textReceiveAll;
  OptionalRef<GameObject> baseDisable;
  OptionalRef<GameObject> filterDisable;
  OptionalRef<Transform> content;
  OptionalRef<Text> textNone;
  std::vector<Ref<PresentBar>> list;
  OptionalRef<ToggleMenu> presentToggle;
  OptionalRef<Button> skipButton;
  /// Where the card presentation is made; it covers the whole screen.
  OptionalRef<Transform> cutInRoot;
  FIELDS(PresentMenuController, presentBarTemplate, buttonReceiveAllPresent, textReceiveAll,
         baseDisable, filterDisable, content, textNone, list, presentToggle, skipButton, cutInRoot)

  Coroutine CutInStep;
  Ref<GameObject> CutInObj;
  /// Set once the toast of the receipt under way has been shown.
  bool toastShown = false;
};

}  // namespace TAVRO::ScenePost::UI
