# Read by ctest once every folder's tests are listed: what it needs to know of the long tests.

# A fresh build has no record of how long each test took, and ctest would start the tests in the
# order listed, leaving a stretch of minutes to start last and hold up the end of the run. So the
# long ones are given their usual seconds, and start first; once ctest keeps its own record of a
# run, that takes over. Each line overrides those above it.
set(long_test_seconds
  journeys "." 15
  journeys "JourneyTest\\.(EndsInADialogOrARetry|LosesNoSave|PlaysOn|Killed)" 50
  journeys "FaultTest\\." 50
  journeys "RhythmPartFaultTest\\." 110
  journeys "StoryBattleFaultTest\\." 170
  engine "CueClockWindowTest\\." 170
  monkey "." 10)
while(long_test_seconds)
  list(POP_FRONT long_test_seconds folder pattern seconds)
  foreach(test IN LISTS ${folder}_tests_TESTS)
    if(test MATCHES "${pattern}")
      set_tests_properties("${test}" PROPERTIES COST ${seconds})
    endif()
  endforeach()
endwhile()

# `./test --long` makes every request and every write of the evening's stretches fail in turn: a
# stretch then plays for hours, not the minutes of the journeys' ordinary limit.
set(long_fault_timeout 21600)
if("$ENV{TAVRO_FAULTS_EVERY}" STREQUAL "1")
  foreach(test IN LISTS journeys_tests_TESTS)
    if(test MATCHES "FaultTest\\.")
      set_tests_properties("${test}" PROPERTIES TIMEOUT ${long_fault_timeout})
    endif()
  endforeach()
endif()
