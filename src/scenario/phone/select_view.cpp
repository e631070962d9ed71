#include "scenario/phone/select_view.h"

namespace TAVRO {

COMPONENT(Phone::SelectView)

}  // namespace TAVRO
