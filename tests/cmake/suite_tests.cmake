# Run by ctest before it runs a test program's tests: lists the program's
# suites (once per build of the program) and registers one test per suite,
# which runs that suite's cases in one process.
#   EXE: the test program; LISTING: where to keep its list of suites.
if(NOT EXISTS "${EXE}")
  add_test("${EXE}_NOT_BUILT" "${EXE}")
  return()
endif()
if(NOT EXISTS "${LISTING}" OR "${EXE}" IS_NEWER_THAN "${LISTING}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${EXE}" --gtest_list_tests
                  OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not list the tests of ${EXE}: ${status}\n${listed}${errors}")
  endif()
  set(suites "")
  string(REPLACE ";" "," listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  foreach(line IN LISTS lines)
    # A suite's line starts in the first column and ends its name with a full
    # stop (a comment may follow); its cases are indented below it.
    if(line MATCHES "^([^ #][^ ]*)\\.")
      list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(WRITE "${LISTING}" "${suites}")
endif()
file(READ "${LISTING}" suites)
foreach(suite IN LISTS suites)
  add_test("${suite}" "${EXE}" "--gtest_filter=${suite}.*")
  set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endforeach()
