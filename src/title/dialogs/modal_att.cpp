#include "title/dialogs/modal_att.h"

#include "title/entry.h"

namespace TAVRO::SceneTitle {

Step ModalAtt::RequestTrackingAuthorization(Ref<GameObject> /*modalAttPrefab*/) { co_return; }

Step RequestTrackingAuthorization(Ref<GameObject> modalAttPrefab) {
  return ModalAtt::RequestTrackingAuthorization(std::move(modalAttPrefab));
}

}  // namespace TAVRO::SceneTitle
