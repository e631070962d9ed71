/*
 * Builds one bar per character and turns a tap into a single choice. The tap marks the picked bar,
 * plays the dialog out, destroys it and only then tells the caller which character was chosen.
 * Closing by the back button or the dark filter takes the same path without an ending action, so
 * the caller hears nothing.
 */
#include "room_date/modal/chara_select_modal.h"

#include <algorithm>

#include "data/characters/character_manager.h"
#include "room_date/ui/date_pictures.h"
#include "room_date/ui/dialog_blur.h"

namespace TAVRO::RoomDate::Modal {
using DatePictures::PictureOf;

COMPONENT(RoomDate::Modal::RoomDateCharaSelectModal)
COMPONENT(RoomDate::Modal::RoomDateCharaSelectBar)

void RoomDateCharaSelectModal::Init(const std::vector<int>& selectCharaIds,
                                    Action<int> charaChange) {
  charaChangeAct = std::move(charaChange);
  SetButtonListener(backBtn, {this, &RoomDateCharaSelectModal::StartBack});
  SetButtonListener(blackFilter, {this, &RoomDateCharaSelectModal::StartBack});
  // The prefab serves as a hidden template; each copy is switched on after it is made.
  barPrefab->gameObject()->SetActive(false);
  for (const auto& chara : TAVRO::Data::CharacterManager::All()) {
    const int id = chara->CharaId();
    const Ref<RoomDateCharaSelectBar> bar = Instantiate(barPrefab, barRoot);
    bar->gameObject()->name = fmt::format("Chara{}", id);
    bar->gameObject()->SetActive(true);
    bar->Init(id, {this, &RoomDateCharaSelectModal::ChangeChara});
    // Several bars can be marked on opening, one for each id in the list, whereas a tap leaves
    // only the picked one marked.
    bar->SelectChange(std::ranges::find(selectCharaIds, id) != selectCharaIds.end());
    charaBarList.push_back(bar);
  }
  if (anim) anim->Play("Wid_In");
  SetDialogBlur(true);
}

void RoomDateCharaSelectModal::ChangeChara(int charaId) {
  for (const Ref<RoomDateCharaSelectBar>& bar : charaBarList)
    bar->SelectChange(bar->charaID == charaId);
  // The action is taken now: the dialog is gone by the time it runs.
  const Action<int> act = charaChangeAct;
  // The ending action has no owner and captures only copies, because it runs after Destroy has
  // been called on the dialog; tying it to the dialog or reading a member there would make it
  // depend on an object that is going away.
  StartCoroutine(Back({kNoOwner, [act, charaId] {
                         if (act) act(charaId);
                       }}));
}

Step RoomDateCharaSelectModal::Back(Action<> endAct) {
  const Ref<RoomDateCharaSelectModal> self = this;
  // A second close while the first plays out (the back key and a tap on the filter together)
  // would destroy the dialog twice and run the ending action twice.
  if (closing) co_return;
  closing = true;
  const bool animated = anim && anim->Play("Wid_Out");
  SetDialogBlur(false);
  if (animated) {
    while (self && anim && anim->isPlaying()) co_await NextFrame();
  }
  // If the dialog disappears while its clip plays, for instance with its scene, the step ends here
  // and the choice is not reported.
  if (!self) co_return;
  Destroy(gameObject());
  if (endAct) endAct();
}

void RoomDateCharaSelectBar::Init(int id, Action<int> selectAct) {
  charaID = id;
  if (const Ref<Texture> icon = PictureOf(iconCharaTex, id)) SetTexture(charaIcon, icon);
  if (const Ref<Texture> name =
          PictureOf(DatePictures::NamePlates(charaNameTex, charaNameTexJa), id))
    SetTexture(charaName, name);
  // The untinted colour is saved before SelectChange can turn the name red, so Init must come
  // first; a second Init on a marked bar would save the red instead.
  if (charaName) defaultColor = charaName->color;
  btn->onClick.RemoveAllListeners();
  btn->onClick.AddListener({this, [this, selectAct] {
                              if (selectAct) selectAct(charaID);
                            }});
}

void RoomDateCharaSelectBar::SelectChange(bool isOn) {
  SetActive(selectOnObj, isOn);
  SetColor(charaName, isOn ? Color(1, 0, 0, 1) : defaultColor);
}

}  // namespace TAVRO::RoomDate::Modal
