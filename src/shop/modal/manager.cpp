#include "shop/modal/manager.h"

#include "shop/modal/modal_buy.h"
#include "shop/modal/modal_get.h"
#include "shop/modal/modal_important_subjects.h"

namespace TAVRO::Shop::Modal {

COMPONENT(Manager)

template <class Dialog>
Ref<Dialog> Manager::Create(Ref<GameObject> prefab, std::string_view fallbackPath,
                            const Ref<Transform>& parent) {
  if (!prefab) prefab = Resources::Load<GameObject>(fallbackPath);
  if (!prefab) return nullptr;
  const Ref<GameObject> made = Instantiate(prefab, parent ? parent : Instance()->transform());
  made->SetActive(false);
  const Ref<Dialog> dialog = made->GetComponent<Dialog>();
  if (!dialog) Destroy(made);
  return dialog;
}

Ref<ModalGet> Manager::GetModalGet(const Ref<Transform>& parent) {
  return Create<ModalGet>(Instance()->getModalPrefab, kGetPath, parent);
}

Ref<ModalGetSet> Manager::GetModalGetSet(const Ref<Transform>& parent) {
  return Create<ModalGetSet>(Instance()->getSetModalPrefab, kGetSetPath, parent);
}

Ref<ModalBuy> Manager::GetModalBuy(const Ref<Transform>& parent) {
  return Create<ModalBuy>(Instance()->buyModalPrefab, kBuyPath, parent);
}

Ref<ModalBuySet> Manager::GetModalBuySet(const Ref<Transform>& parent) {
  return Create<ModalBuySet>(Instance()->buySetModalPrefab, kBuySetPath, parent);
}

Ref<ModalImportantSubjects> Manager::GetModalImportantSubjects(const Ref<Transform>& parent) {
  const Ref<ModalImportantSubjects> dialog = Create<ModalImportantSubjects>(
      Instance()->importantSubjectsModalPrefab, kImportantSubjectsPath, parent);
  if (dialog) dialog->gameObject()->SetActive(true);
  return dialog;
}

}  // namespace TAVRO::Shop::Modal
