# Test helpers shared by every folder.
#
#   tally_gtest_folder(<dir> LABEL lib|ui LIBS <targets...>)
#       one test executable per <dir>/*_test.cpp, named after the file, its cases registered
#       with ctest under the label. ui tests get QT_QPA_PLATFORM=offscreen.
#   tally_screenshot_test(<name> SOURCES <files...> LIBS <targets...> [SCREEN <w>x<h>x<depth>])
#       a window test that runs under Xvfb (xvfb-run) on a screen of SCREEN (1280x1024x24 unless
#       given) and saves PNGs into ${CMAKE_BINARY_DIR}/screenshots (the environment variable
#       TALLY_SCREENSHOT_DIR).

find_program(XVFB_RUN xvfb-run)
set(TALLY_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots)

function(tally_gtest_folder dir)
  cmake_parse_arguments(T "" "LABEL" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(folder ${dir} NAME)
    get_filename_component(parent ${dir} DIRECTORY)
    get_filename_component(parent ${parent} NAME)
    set(exe ${parent}_${folder}_${name})
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${T_LIBS})
    if(T_LABEL STREQUAL "ui")
      set_target_properties(${exe} PROPERTIES AUTOMOC ON)
      gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLY_SCREENSHOT_DIR=${TALLY_SCREENSHOT_DIR}")
    else()
      gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${T_LABEL})
    endif()
  endforeach()
endfunction()

function(tally_screenshot_test name)
  cmake_parse_arguments(T "" "SCREEN" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SCREEN)
    set(T_SCREEN 1280x1024x24)
  endif()
  foreach(src IN LISTS T_SOURCES)
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      message(STATUS "screenshot test ${name}: ${src} not written yet, skipped")
      return()
    endif()
  endforeach()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  if(XVFB_RUN)
    add_test(NAME ${name} COMMAND ${XVFB_RUN} -a -s "-screen 0 ${T_SCREEN}" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "ui;screenshot"
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;TALLY_SCREENSHOT_DIR=${TALLY_SCREENSHOT_DIR}")
  else()
    add_test(NAME ${name} COMMAND $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "ui;screenshot"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TALLY_SCREENSHOT_DIR=${TALLY_SCREENSHOT_DIR}")
  endif()
endfunction()

# tally_fuzz_target(<name> SOURCES <files...> LIBS <targets...> [SEEDS <seed set>])
#   a libFuzzer target (clang, TALLY_FUZZ=ON). Its seeds are written at build time by the seed
#   tool (tools/fuzzseeds: `fuzzseeds <seed set> <folder>`, the seed set named after the target
#   unless SEEDS names another) into fuzz/<name>/seeds of the build folder; the target itself is
#   fuzz/bin/<name>. ctest runs it under the label fuzz for TALLY_FUZZ_SECONDS from those seeds,
#   keeping what it finds in fuzz/<name>/corpus and any crashing input in fuzz/<name>/. A reader
#   added later gets its target with this call and its seeds with a FUZZ_SEEDS(<name>) writer in
#   tools/fuzzseeds.
# tally_fuzz_target(<name> <source> <libs...>)
#   the same without seeds: the target starts from an empty corpus.
set(TALLY_FUZZ_ROOT ${CMAKE_BINARY_DIR}/fuzz)

function(tally_fuzz_target name)
  if("SOURCES" IN_LIST ARGN)
    cmake_parse_arguments(F "" "SEEDS" "SOURCES;LIBS" ${ARGN})
    if(NOT F_SEEDS)
      set(F_SEEDS ${name})
    endif()
  else()
    list(POP_FRONT ARGN F_SOURCES)
    set(F_LIBS ${ARGN})
    set(F_SEEDS "")
  endif()
  set(dir ${TALLY_FUZZ_ROOT}/${name})
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALLY_FUZZ_ROOT}/bin)

  set(inputs ${dir}/corpus)
  if(F_SEEDS)
    # The seeds, written again whenever the seed tool changes.
    add_custom_command(OUTPUT ${dir}/seeds.stamp
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}/seeds
      COMMAND fuzzseeds ${F_SEEDS} ${dir}/seeds
      COMMAND ${CMAKE_COMMAND} -E touch ${dir}/seeds.stamp
      DEPENDS fuzzseeds
      COMMENT "Seeds of ${name}")
    add_custom_target(${name}_seeds ALL DEPENDS ${dir}/seeds.stamp)
    add_dependencies(${name} ${name}_seeds)
    list(APPEND inputs ${dir}/seeds)
  endif()
  file(MAKE_DIRECTORY ${dir}/corpus)

  add_test(NAME ${name} COMMAND ${name} -max_total_time=${TALLY_FUZZ_SECONDS} -rss_limit_mb=2048
    -timeout=25 -print_final_stats=1 -artifact_prefix=${dir}/ ${inputs})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()
