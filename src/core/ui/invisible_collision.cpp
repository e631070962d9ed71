/*
 * Registers the component, whose behaviour is all in its header.
 */
#include "core/ui/invisible_collision.h"

COMPONENT(UI::InvisibleCollision)
