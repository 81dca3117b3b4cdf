# ombrix_fuzz_target(NAME SOURCE LIBS...): the libFuzzer program fuzz_NAME (with
# OMBRIX_FUZZ), and fuzz_NAME_replay, which replays corpus/ as the test
# fuzz_NAME_corpus on every run.
function(ombrix_fuzz_target name source)
  add_executable(fuzz_${name}_replay ${source} ${CMAKE_SOURCE_DIR}/fuzz/common/replay_main.cpp)
  target_include_directories(fuzz_${name}_replay PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(fuzz_${name}_replay PRIVATE ${ARGN})
  if(BUILD_TESTING)
    add_test(NAME fuzz_${name}_corpus COMMAND fuzz_${name}_replay ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    set_tests_properties(fuzz_${name}_corpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endif()
  if(OMBRIX_FUZZ)
    add_executable(fuzz_${name} ${source})
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_${name} ombrix_data)
  endif()
  # Samples may name pictures of the program folder.
  add_dependencies(fuzz_${name}_replay ombrix_data)
endfunction()
