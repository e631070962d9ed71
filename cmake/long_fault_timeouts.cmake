# Read by ctest, after the journeys' tests are listed. `./test --long` makes every request and
# every write of the evening's stretches fail in turn: a stretch then plays for hours, not the
# minutes of the journeys' ordinary limit.
set(long_fault_timeout 21600)
if("$ENV{TAVRO_FAULTS_EVERY}" STREQUAL "1")
  foreach(test IN LISTS journeys_tests_TESTS)
    if(test MATCHES "FaultTest\\.")
      set_tests_properties("${test}" PROPERTIES TIMEOUT ${long_fault_timeout})
    endif()
  endforeach()
endif()
