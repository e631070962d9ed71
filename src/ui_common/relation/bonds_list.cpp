/*
 * Fills the bond panel and runs its life. Init builds one row per character; each row sets its
 * name and icon and passes its data on to its bond view. Open plays the panel in, waits and plays
 * it out again. The ways of closing hide nothing themselves: they clear IsOpen, which the Open
 * coroutine looks at once a frame.
 */
#include "ui_common/relation/bonds_list.h"

#include "content/images/general_image_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"

namespace TAVRO::Common::Bonds {

COMPONENT(BondsViewController)
COMPONENT(BondsListItem)
COMPONENT(BondsList)

void BondsViewController::Set(const Shared<Data::CharaData>& data) {
  // Without data the texts and the gauge keep what they showed before.
  if (!data) return;
  SetText(textLevel, Format("{0:#,0}", data->Ll()));
  if (data->NeedExp() < 1) {
    // The top level, or a level the master data lack: the points inside it, and a full gauge.
    SetText(textExp, Format("{0:#,0}", data->RelativeLp()));
    if (slider) slider->SetNormalizedValue(1);
    return;
  }
  SetText(textExp, Format("{0:#,0}/{1:#,0}", data->RelativeLp(), data->NeedExp()));
  if (slider) slider->SetNormalizedValue(data->GetLlRatio());
}

void BondsListItem::Init(Shared<Data::CharaData> data) {
  charaData = std::move(data);
  // Back to the placeholder first, so that a row without data, master or icon does not keep an
  // earlier picture.
  SetTexture(imageIcon, nullptr);
  SetActive(defaultIcon, true);
  if (!charaData) return;
  if (const auto master = charaData->MasterCharacter()) {
    SetText(textName, master->title);
    // A failed load calls back with nothing: no icon has arrived, so the placeholder stays.
    OrbisUtil::GeneralImageManager::Load(master->SnsIconPath(), {this, [this](Ref<Texture> icon) {
                                                                   if (!icon) return;
                                                                   SetTexture(imageIcon, icon);
                                                                   SetActive(defaultIcon, false);
                                                                 }});
  }
  if (bonds) bonds->Set(charaData);
}

void BondsList::Awake() {
  SetActive(listItemPrefab, false);
  SetEventTriggerOnClick(eventTrigger, {this, [this] {
                                          Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
                                          IsOpen = false;
                                        }});
}

void BondsList::Init() {
  if (buttonClose) buttonClose->Init("", {this, [this] { IsOpen = false; }}, true);
  // Rows of an earlier Init must go first, or the characters would be listed twice.
  ReamoveAll();
  // Rows are created in the order of All(), so the sort has to come before the loop.
  Data::CharacterManager::SortByCharaNo();
  for (const auto& chara : Data::CharacterManager::All()) AddItem(chara);
}

void BondsList::AddItem(Shared<Data::CharaData> charaData) {
  if (!listItemPrefab) return;
  const Ref<BondsListItem> item =
      Instantiate(listItemPrefab, listItemPrefab->transform()->parent());
  // Awake switched the template off, so the copy has to be switched on.
  item->gameObject()->SetActive(true);
  item->Init(std::move(charaData));
  items.push_back(item);
}

void BondsList::ReamoveAll() {
  for (const Ref<BondsListItem>& item : items) {
    if (item) Destroy(item->gameObject());
  }
  items.clear();
}

Step BondsList::Open() {
  if (IsOpen) co_return;
  IsOpen = true;
  gameObject()->SetActive(true);
  if (anmInOut) co_await anmInOut->In();
  // One Action serves both calls below, so the one removed is the one that was set.
  const Action<> close{this, &BondsList::Close};
  // The back key is hooked up only after the in clip. A close during that clip still counts: the
  // loop below then ends at once.
  BackButtonManager::SetBackAction(close);
  while (IsOpen) co_await NextFrame();
  BackButtonManager::DelBackAction(close);
  if (anmInOut) co_await anmInOut->Out();
  gameObject()->SetActive(false);
}

}  // namespace TAVRO::Common::Bonds
