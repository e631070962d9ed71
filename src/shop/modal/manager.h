#pragma once

#include "core/behaviour/behaviour_singleton.h"

namespace TAVRO::Shop::Modal {

class ModalAgeConfirmation;
class ModalAgeError;
class ModalBuy;
class ModalBuySet;
class ModalGet;
class ModalGetSet;
class ModalImportantSubjects;

/// Makes the shop dialogs that several flows open, under the given parent or else under its own
/// object, which outlives the screen that asked. The templates default to the built-in ones.
class Manager : public BehaviourSingleton<Manager> {
 public:
  static constexpr std::string_view kGetPath = "Modal/ModalGet";
  static constexpr std::string_view kGetSetPath = "Modal/ModalGetSet";
  static constexpr std::string_view kBuyPath = "Modal/ModalBuy";
  static constexpr std::string_view kBuySetPath = "Modal/ModalBuySet";
  static constexpr std::string_view kImportantSubjectsPath = "Modal/ModalImportantSubjects";
  static constexpr std::string_view kAgeConfirmationPath = "Modal/ModalAgeConfirmation";
  static constexpr std::string_view kAgeErrorPath = "Modal/ModalAgeError";

  /// Hidden until their Init; null without a template.
  static Ref<ModalGet> GetModalGet(const Ref<Transform>& parent = nullptr);
  static Ref<ModalGetSet> GetModalGetSet(const Ref<Transform>& parent = nullptr);
  static Ref<ModalBuy> GetModalBuy(const Ref<Transform>& parent = nullptr);
  static Ref<ModalBuySet> GetModalBuySet(const Ref<Transform>& parent = nullptr);
  /// The legal notices, shown at once.
  static Ref<ModalImportantSubjects> GetModalImportantSubjects(
      const Ref<Transform>& parent = nullptr);
  /// The age dialogs, shown at once; the back key waits until their Init.
  static Ref<ModalAgeConfirmation> GetModalAgeConfirmation(const Ref<Transform>& parent = nullptr);
  static Ref<ModalAgeError> GetModalAgeError(const Ref<Transform>& parent = nullptr);

 private:
  template <class Dialog>
  static Ref<Dialog> Create(Ref<GameObject> prefab, std::string_view fallbackPath,
                            const Ref<Transform>& parent);
  template <class Dialog>
  static Ref<Dialog> CreateShown(Ref<GameObject> prefab, std::string_view fallbackPath,
                                 const Ref<Transform>& parent);

  OptionalRef<GameObject> getModalPrefab;
  OptionalRef<GameObject> getSetModalPrefab;
  OptionalRef<GameObject> buyModalPrefab;
  OptionalRef<GameObject> buySetModalPrefab;
  OptionalRef<GameObject> importantSubjectsModalPrefab;
  OptionalRef<GameObject> ageConfirmationModalPrefab;
  OptionalRef<GameObject> ageErrorModalPrefab;
  FIELDS(Manager, getModalPrefab, getSetModalPrefab, buyModalPrefab, buySetModalPrefab,
         importantSubjectsModalPrefab, ageConfirmationModalPrefab, ageErrorModalPrefab)
};

}  // namespace TAVRO::Shop::Modal
