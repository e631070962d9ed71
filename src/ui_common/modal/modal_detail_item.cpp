/*
 * Fills and runs the item detail dialog. Awake binds the buttons and blanks the contents, a
 * filling method then puts in the texts and picture, and Run takes the dialog from its in clip to
 * its destruction. Closing is only a flag: Close sets bFinished, and Run notices it and does the
 * teardown in order.
 */
#include "ui_common/modal/modal_detail_item.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "core/ui/canvas_extension.h"

namespace TAVRO::Modal {

COMPONENT(ModalDetailItem)

void ModalDetailItem::Awake() {
  if (canvas) {
    OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
    CanvasExtension::SetCanvasCamera(canvas);
  }
  if (buttonClose) {
    buttonClose->Init(Localize::LocalizeManager::Get("ITEM_DETAIL_CLOSE"),
                      {this, &ModalDetailItem::Close});
  }
  if (buttonBlackBase) buttonBlackBase->SetButtonListener({this, &ModalDetailItem::Close});
  // Blank until a filling method runs; one that returns early on missing data leaves the dialog
  // blank.
  SetText(textItemName, "");
  SetText(textSentence, "");
  SetTexture(imageItemIcon, nullptr);
}

// Run takes this action off again by naming the same object and method, so the two must stay
// alike.
void ModalDetailItem::OnEnable() {
  BackButtonManager::SetBackAction({this, &ModalDetailItem::Close});
}

void ModalDetailItem::Init(Shared<Data::ItemData> itemData) {
  const auto master = itemData ? itemData->MasterData() : nullptr;
  if (!master) return;
  SetText(textItemName, master->title);
  SetText(textSentence, master->detail);
  // The default icon stands in while the picture loads, and stays when the load brings none.
  SetActive(imageItemIconDefault, true);
  OrbisUtil::GeneralImageManager::Load(master->ItemIconPath(), {this, [this](Ref<Texture> icon) {
                                                                  if (!icon) return;
                                                                  SetTexture(imageItemIcon, icon);
                                                                  SetActive(imageItemIconDefault,
                                                                            false);
                                                                }});
}

void ModalDetailItem::Initialize(int /*itemId*/) {
  SetText(textItemName, "テスト用報酬アイテム");
  SetText(textSentence, "報酬アイテムの説明文のテスト");
  SetTexture(imageItemIcon, testItemTexture.get());
  SetActive(imageItemIconDefault, false);
}

void ModalDetailItem::InitByLineup(Shared<Network::Response::MasterShop::List::Lineup> lineup) {
  if (!lineup) return;
  SetText(textItemName, lineup->lineup_title);
  SetText(textSentence, lineup->detail);
  // A lineup that gives a collection is drawn by itemS from its first reward alone and loads no
  // product picture; with an empty reward list only the texts change.
  if (lineup->IsCollectionReward()) {
    if (itemS && !lineup->reward_collection.empty())
      itemS->InitCollection(lineup->reward_collection.front()->collection_id);
    return;
  }
  SetActive(imageItemIconDefault, true);
  // The picture is shown when the load ends, even when there is none.
  OrbisUtil::GeneralImageManager::Load(lineup->GetProductImagePath(),
                                       {this, [this](Ref<Texture> icon) {
                                          SetTexture(imageItemIcon, icon);
                                          SetActive(imageItemIconDefault, false);
                                        }});
}

void ModalDetailItem::InitByCollection(
    Shared<Network::Response::MasterCollection::List> collection) {
  if (!collection) return;
  SetText(textItemName, collection->title);
  if (itemS) itemS->InitCollection(collection->collection_id);
}

// bFinished is read only once the in clip is over: a Close two frames into it is kept, and the
// loop then ends without waiting a frame.
Step ModalDetailItem::Run() {
  if (anmInOut) co_await anmInOut->In();
  while (!bFinished) co_await NextFrame();
  // Off before the out clip, so a back press during it no longer reaches this dialog.
  BackButtonManager::DelBackAction({this, &ModalDetailItem::Close});
  if (blur) blur->Close();
  if (anmInOut) co_await anmInOut->Out();
  Destroy(gameObject());
}

}  // namespace TAVRO::Modal
