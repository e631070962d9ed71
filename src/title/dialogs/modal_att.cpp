#include "title/dialogs/modal_att.h"

namespace TAVRO::SceneTitle {

Step ModalAtt::RequestTrackingAuthorization(Ref<GameObject> /*modalAttPrefab*/) { co_return; }

}  // namespace TAVRO::SceneTitle
