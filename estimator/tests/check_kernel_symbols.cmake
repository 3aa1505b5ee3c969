# The AVX2 object of the exp/log kernel may define nothing but its two entry
# points: an inline function it defined for every object to share (a weak
# symbol) could stand in for the baseline build's copy at link time and
# carry AVX2 instructions into code that runs on any processor.
execute_process(COMMAND ${NM} --defined-only -g ${OBJECT} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${OBJECT}")
endif()
string(REPLACE "\n" ";" lines "${out}")
set(entries 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  if(name MATCHES "^_ZN10spatialfit10(exp|log)RunAvx2EPKdPdi$")
    math(EXPR entries "${entries} + 1")
  elseif(name MATCHES "^_*(asan|odr_asan|sancov|ubsan)" OR name MATCHES "^_ZT[IS]")
    # instrumentation of the sanitizer build, and type information (data,
    # no instructions) that its function checks emit
  else()
    message(FATAL_ERROR "the AVX2 kernel object defines ${name}")
  endif()
endforeach()
if(NOT entries EQUAL 2)
  message(FATAL_ERROR "the AVX2 kernel object defines ${entries} of its 2 entry points")
endif()
message(STATUS "the AVX2 kernel object defines its two entry points and nothing else")
