/*
 * Holds only the overlay's COMPONENT line; its methods are inline.
 */
#include "scenario/direction/screen_filter.h"

namespace TAVRO::Adv::Direction {

COMPONENT(Adv::Direction::ScreenFilter)

}  // namespace TAVRO::Adv::Direction
