#pragma once

// The battle's passive skill engine is the class that also gives every card screen its icons.
#include "data/cards/passive_skill_controller.h"
