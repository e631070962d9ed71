/*
 * Turns dialog templates into instances under a chosen parent. The getters pass their template
 * field and built-in path to one of two helpers: Create leaves the new dialog inactive, and
 * CreateShown calls Create and then activates the result. Nothing is cached, so each call makes
 * another dialog.
 */
#include "shop/modal/manager.h"

#include "shop/modal/modal_age_dialog.h"
#include "shop/modal/modal_buy.h"
#include "shop/modal/modal_get.h"
#include "shop/modal/modal_important_subjects.h"

namespace TAVRO::Shop::Modal {

COMPONENT(Manager)

template <class Dialog>
Ref<Dialog> Manager::Create(Ref<GameObject> prefab, std::string_view fallbackPath,
                            const Ref<Transform>& parent) {
  // An assigned template wins; the path is loaded only when the field is empty.
  if (!prefab) prefab = Resources::Load<GameObject>(fallbackPath);
  if (!prefab) return nullptr;
  const Ref<GameObject> made = Instantiate(prefab, parent ? parent : Instance()->transform());
  made->SetActive(false);
  const Ref<Dialog> dialog = made->GetComponent<Dialog>();
  // Without the requested component the copy would stay behind, hidden and held by nobody, so it
  // is destroyed and the caller gets null.
  if (!dialog) Destroy(made);
  return dialog;
}

template <class Dialog>
Ref<Dialog> Manager::CreateShown(Ref<GameObject> prefab, std::string_view fallbackPath,
                                 const Ref<Transform>& parent) {
  const Ref<Dialog> dialog = Create<Dialog>(std::move(prefab), fallbackPath, parent);
  // Activation comes before the caller's Init here, which is why ModalAgeBase::OnEnable has to
  // cope with having no close action yet.
  if (dialog) dialog->gameObject()->SetActive(true);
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
  return CreateShown<ModalImportantSubjects>(Instance()->importantSubjectsModalPrefab,
                                             kImportantSubjectsPath, parent);
}

Ref<ModalAgeConfirmation> Manager::GetModalAgeConfirmation(const Ref<Transform>& parent) {
  return CreateShown<ModalAgeConfirmation>(Instance()->ageConfirmationModalPrefab,
                                           kAgeConfirmationPath, parent);
}

Ref<ModalAgeError> Manager::GetModalAgeError(const Ref<Transform>& parent) {
  return CreateShown<ModalAgeError>(Instance()->ageErrorModalPrefab, kAgeErrorPath, parent);
}

}  // namespace TAVRO::Shop::Modal
