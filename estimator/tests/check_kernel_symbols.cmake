# An AVX2 object (the exp/log kernel, the vote passes) may define nothing but
# its entry points: an inline function it defined for every object to share
# (a weak symbol) could stand in for the baseline build's copy at link time
# and carry AVX2 instructions into code that runs on any processor.
# -DOBJECT=... -DENTRY_REGEX=<mangled names> -DENTRIES=<their number>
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
  if(name MATCHES "${ENTRY_REGEX}")
    math(EXPR entries "${entries} + 1")
  elseif(name MATCHES "^_*(asan|odr_asan|sancov|ubsan)" OR name MATCHES "^_ZT[IS]")
    # instrumentation of the sanitizer build, and type information (data,
    # no instructions) that its function checks emit
  else()
    message(FATAL_ERROR "the AVX2 object ${OBJECT} defines ${name}")
  endif()
endforeach()
if(NOT entries EQUAL ENTRIES)
  message(FATAL_ERROR "the AVX2 object ${OBJECT} defines ${entries} of its ${ENTRIES} entry points")
endif()
message(STATUS "the AVX2 object ${OBJECT} defines its ${ENTRIES} entry points and nothing else")
