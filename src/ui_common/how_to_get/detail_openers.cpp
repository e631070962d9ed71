// The dialog service's openers of the details of collection rewards and shop lineups.

#include "ui_common/modal/modal_detail_item.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Modal {
namespace {

constexpr std::string_view kDetailPath = "Modal/Modal_Details_Item";
constexpr std::string_view kCollectionDetailPath = "Modal/Modal_Details_Item_2";

}  // namespace

// The dialog is filled before it is appended and then handed back to the caller. When no dialog
// can be created the result is null and nothing is appended.
Ref<ModalDetailItem> ModalManager::OpenCollectionDetail(
    Shared<Network::Response::MasterCollection::List> collection) {
  const Ref<ModalDetailItem> dialog = CreateFeature<ModalDetailItem>(kCollectionDetailPath);
  if (!dialog) return nullptr;
  dialog->InitByCollection(std::move(collection));
  Append(dialog->gameObject());
  return dialog;
}

Ref<ModalDetailItem> ModalManager::OpenItemDetailByLineup(
    Shared<Network::Response::MasterShop::List::Lineup> lineup, bool bCollection) {
  // The flag picks the prefab and nothing else: with true the lineup appears in the layout
  // OpenCollectionDetail uses, but InitByLineup fills it in both cases.
  const Ref<ModalDetailItem> dialog =
      CreateFeature<ModalDetailItem>(bCollection ? kCollectionDetailPath : kDetailPath);
  if (!dialog) return nullptr;
  dialog->InitByLineup(std::move(lineup));
  Append(dialog->gameObject());
  return dialog;
}

}  // namespace TAVRO::Modal
