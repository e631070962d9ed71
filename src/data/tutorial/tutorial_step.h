#pragma once

#include "engine/reflect/enum.h"

namespace TAVRO::Tutorial {

/// Three overlapping value sets: the first-run chain (from Start to End), the feature tutorials
/// (EndIntroTutorial...) and the start-up reports (StartUp_...).
ENUM(TutorialStep, Start = 0, AdvPrologue, Home1, PushNotification, Adv1_2, HomeChat, Chat, InChat,
     Adv1_3, Home2, Home3, Quest1, TeamEdit1, Battle, Touch, CardStory, Adv_1_4, Quest2, TeamEdit2,
     End, EndIntroTutorial = 1, EndIntroTutorial_Home_FromQuest = 2, StartUp_Title = 1,
     StartUp_Term, StartUp_Movie, StartUp_Name, StartUp_FinishApi)

}  // namespace TAVRO::Tutorial
