#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/ui_base.h"

namespace Common::Modal {
class ModalBlur;
}

namespace TAVRO::Common::Tab {
class TabToggle;
}

namespace TAVRO::SceneContacts {

/// Where the player picks a card list's sort key, direction and rarity and sin filters. It only
/// collects the choice and hands it to the caller's decision; cancel, the background and the back
/// key drop it. The card app keeps one; other lists make a copy of the template each time.
class ContactsSortFilterModal : public UIBase {
 public:
  static constexpr std::string_view kTemplatePath = "Card/Modal_SortFilter";
  using Decision = Action<int, bool, std::vector<int>, std::vector<int>>;

  /// Once; the close step runs on `host`, or on the dialog itself without one.
  void Init(Action<> endAction, Ref<BehaviourBase> host = nullptr);
  void Set(int sortTypeID, bool isAscFlg, const std::vector<int>& rareList,
           const std::vector<int>& sinsList, Decision action);
  void ChangeBtnView(bool isCharaView);
  /// 0, 1: card lists; 2, 3: fragment lists, which have no level or tree sort.
  void ChangeBtnView(int type);
  void Close();

  void DecisionClick();
  void ResetClick();
  void CancelClick();
  void AscChange(bool isAscFlg);
  void ClickSortBtn(int id);
  void ClickFilterBtn(int id, std::vector<int>& list,
                      const std::vector<OptionalRef<Toggle>>& toggles,
                      const std::vector<OptionalRef<Image>>& images, bool value);

  int SortId() const { return sortId; }
  bool IsAsc() const { return isAsc; }
  const std::vector<int>& Rare() const { return rare; }
  const std::vector<int>& Sins() const { return sins; }

 protected:
  void Update() override;

 private:
  Step CloseProc();
  void SetFilter(std::vector<int>& list, const std::vector<int>& values,
                 const std::vector<OptionalRef<Toggle>>& toggles,
                 const std::vector<OptionalRef<Image>>& images);

  std::vector<OptionalRef<Toggle>> rareFilterButton;
  std::vector<OptionalRef<Toggle>> sinsFilterButton;
  std::vector<OptionalRef<Common::Tab::TabToggle>> sortButton;
  std::vector<OptionalRef<Toggle>> AscButton;
  OptionalRef<Button> DecisionButton;
  OptionalRef<Button> ResetButton;
  OptionalRef<Button> CancelButton;
  OptionalRef<Button> backGroundButton;
  std::vector<OptionalRef<Image>> rareFilterBtnImage;
  std::vector<OptionalRef<Image>> sinsFilterBtnImage;
  std::vector<OptionalRef<Image>> sortBtnImage;
  std::vector<OptionalRef<Image>> AscBtnImage;
  std::vector<OptionalRef<Text>> rareFilterText;
  std::vector<OptionalRef<Text>> sinsFilterText;
  std::vector<OptionalRef<Text>> sortText;
  std::vector<OptionalRef<Text>> AscText;
  OptionalRef<Text> DecisionText;
  OptionalRef<Text> ResetText;
  OptionalRef<Text> CancelText;
  OptionalRef<Text> title;
  OptionalRef<Text> filterTitle;
  OptionalRef<Text> sortTitle;
  OptionalRef<Text> filterTitle_rare;
  OptionalRef<Text> filterTitle_sin;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> anim;
  OptionalRef<GameObject> levelSortBtnRoot;
  OptionalRef<GameObject> charaSortBtnRoot;
  OptionalRef<GameObject> treetBtnRoot;
  OptionalRef<::Common::Modal::ModalBlur> blur;
  int sortId = 0;
  bool isAsc = false;
  /// How the phone frame was drawn before the dialog opened; -1 without a frame.
  int prevPhoneRenderType = -1;
  bool isSe = false;
  std::vector<int> rare;
  std::vector<int> sins;
  Ref<BehaviourBase> closeHost;
  Action<> closeAction;
  Decision decisionAct;
  FIELDS(ContactsSortFilterModal, rareFilterButton, sinsFilterButton, sortButton, AscButton,
         DecisionButton, ResetButton, CancelButton, backGroundButton, rareFilterBtnImage,
         sinsFilterBtnImage, sortBtnImage, AscBtnImage, rareFilterText, sinsFilterText, sortText,
         AscText, DecisionText, ResetText, CancelText, title, filterTitle, sortTitle,
         filterTitle_rare, filterTitle_sin, anim, levelSortBtnRoot, charaSortBtnRoot, treetBtnRoot,
         blur)
};

}  // namespace TAVRO::SceneContacts
