/*
 * Applies the component macro to classes without behaviour of their own.
 */
#include "debug/scenes/test_placeholders.h"

#if TAVRO_DEVELOPER_SCENES

COMPONENT(Test_AdvDebug)
COMPONENT(Test_Movie)
COMPONENT(Test_Particle)
COMPONENT(Test_Spine)

#endif  // TAVRO_DEVELOPER_SCENES
