# The typesetting benchmark beside a pdflatex that cannot set the collection:
# run with cmake -DBENCH=<ombrix_bench> -DWORK=<scratch folder> -P this file.
# A stand-in pdflatex on the PATH writes the log of a run whose fonts are
# missing (with or without a PDF), or of a run that went well. The benchmark
# is skipped, with pdflatex's first error as the reason, only in the first two
# cases, and the run succeeds in all three.
cmake_minimum_required(VERSION 3.20)

set(font_error "! Font T1/ptm/m/n/12=ptmr8t at 12.0pt not loadable: Metric (TFM) file not found.")
set(cases
    "no PDF, a font missing|${font_error}|no|skipped: pdflatex cannot set the collection here: ${font_error}"
    "a PDF, a font missing|${font_error}|yes|skipped: pdflatex cannot set the collection here: ${font_error}"
    "a PDF, no error|Output written on collection.pdf (1 page, 1000 bytes).|yes|pdflatex_ms")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 log_line)
  list(GET fields 2 writes_pdf)
  list(GET fields 3 expected)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  set(write_pdf "")
  if(writes_pdf STREQUAL "yes")
    set(write_pdf "printf '%%PDF-1.5\\n' > \"$dir/collection.pdf\"")
  endif()
  file(WRITE "${WORK}/pdflatex" "#!/bin/sh
for a; do case $a in -output-directory=*) dir=\${a#-output-directory=};; esac; done
printf '%s\\n' 'This is pdfTeX' '${log_line}' > \"$dir/collection.log\"
${write_pdf}
exit 1
")
  file(CHMOD "${WORK}/pdflatex" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}:$ENV{PATH}" QT_QPA_PLATFORM=offscreen OMBRIX_BENCH_SMOKE=1
            "${BENCH}" --benchmark_filter=^BM_TypesettingRunNumbersLists/ --benchmark_min_time=0 --benchmark_color=false
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  string(FIND "${output}" "${expected}" found)
  if(NOT result EQUAL 0 OR found EQUAL -1)
    message(SEND_ERROR "${name}: exit ${result}, expected \"${expected}\" in:\n${output}${errors}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
