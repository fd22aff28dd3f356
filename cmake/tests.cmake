# One test program per area, so that a change rebuilds and links little.

find_package(GTest REQUIRED)
include(GoogleTest)

ombrax_layer(ombrax_testsupport
    TREES tests/support
    USES ombrax_content ombrax_headless GTest::gmock)

function(ombrax_tests name)
    cmake_parse_arguments(TESTS "" "" "TREES;USES" ${ARGN})
    list(TRANSFORM TESTS_TREES APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TESTS_TREES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${TESTS_USES} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE OMBRAX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_dependencies(${name}_tests assets)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# MPFR is only the reference that play's own maths is measured against.
pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
ombrax_tests(platform TREES tests/platform USES ombrax_headless PkgConfig::HTTPLIB PkgConfig::MPFR PkgConfig::SDL_IMAGE PkgConfig::SDL_MIXER)
ombrax_tests(services TREES tests/services USES ombrax_services ombrax_desktop)
add_dependencies(services_tests ombrax-replay-server)
target_compile_definitions(services_tests PRIVATE OMBRAX_REPLAY_SERVER="$<TARGET_FILE:ombrax-replay-server>")
ombrax_tests(foundation TREES tests/foundation USES ombrax_testsupport)
ombrax_tests(base TREES tests/base USES ombrax_testsupport)
ombrax_tests(player TREES tests/player tests/effect USES ombrax_testsupport)
ombrax_tests(enemy TREES tests/enemy USES ombrax_testsupport)
ombrax_tests(boss TREES tests/boss USES ombrax_testsupport)
ombrax_tests(stage TREES tests/stage USES ombrax_testsupport)
ombrax_tests(content TREES tests/content USES ombrax_testsupport ombrax_services)
ombrax_tests(unloaded TREES tests/unloaded USES ombrax_unloaded ombrax_testsupport PkgConfig::HTTPLIB)
# Replaces the allocator, and so shares a program with nothing else.
ombrax_tests(allocation TREES tests/allocation USES ombrax_content ombrax_headless)
ombrax_tests(drive TREES tests/drive USES ombrax_drive)
ombrax_tests(replay TREES tests/replays USES ombrax_drive)
# glibc chooses its maths routines by what the processor offers. Play must not care: every recorded game again, as a
# processor without FMA, and one without AVX2 either, would run it.
foreach(hwcaps -FMA -AVX2,-FMA)
    string(REPLACE "," "" prefix "Without${hwcaps}")
    string(REPLACE "-" "" prefix "${prefix}")
    gtest_discover_tests(replay_tests TEST_PREFIX "${prefix}." TEST_FILTER "RecordedGame.*"
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "GLIBC_TUNABLES=glibc.cpu.hwcaps=${hwcaps}")
endforeach()
# On a system that lacks the libraries opened late, which a library loaded ahead of the rest hides.
add_library(hidelibraries MODULE tests/unloadable/hidelibraries.cpp)
add_executable(unloadable_tests tests/unloadable/withoutlibraries_test.cpp)
target_link_libraries(unloadable_tests PRIVATE ombrax_desktop GTest::gmock GTest::gtest_main)
add_dependencies(unloadable_tests assets hidelibraries)
gtest_discover_tests(unloadable_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LD_PRELOAD=$<TARGET_FILE:hidelibraries>")
add_dependencies(drive_tests ombrax-drive)
target_compile_definitions(drive_tests PRIVATE OMBRAX_DRIVE="$<TARGET_FILE:ombrax-drive>")

add_test(NAME Layers.IncludesPointOneWay COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/tests/layers.cmake)

if(NOT OMBRAX_ASSETS_FROM)
    add_test(NAME Sounds.KeepTheirLoudnessPeaksAndSeams
        COMMAND ${OMBRAX_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/bake/measure_sounds.py ${OMBRAX_ASSETS})
endif()

foreach(device desktop ios android)
    add_test(NAME Monkey.${device} COMMAND ombrax-monkey ${device} 1 100000)
endforeach()

if(NOT OMBRAX_SANITIZE)
    add_test(NAME Bench.Runs COMMAND ombrax-bench --short)
    add_test(NAME Bench.RunsPaced COMMAND ombrax-bench --short --window)
    add_test(NAME Sounds.NeverClipInTheRecordedGames
        COMMAND ${OMBRAX_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/bake/measure_games.py $<TARGET_FILE:ombrax-capture-mix>)
    # Eight whole games through the mixer, four at a time: minutes, not seconds, on a busy machine.
    set_tests_properties(Sounds.NeverClipInTheRecordedGames PROPERTIES TIMEOUT 1200)
endif()

if(TARGET ombrax-fuzz)
    foreach(target replay saved list userid page request)
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/corpus/${target})
        add_test(NAME Fuzz.${target}
            COMMAND ombrax-fuzz --target=${target} -seed=1 -runs=20000 -max_total_time=20 -close_fd_mask=2
                corpus/${target} ${PROJECT_SOURCE_DIR}/tools/fuzz/seeds/${target})
    endforeach()
endif()

# Real windows, each on an X server of its own.
find_program(OMBRAX_XVFB_RUN xvfb-run REQUIRED)
set(on_xvfb ${OMBRAX_XVFB_RUN} --auto-servernum "--server-args=-screen 0 1280x800x24")

find_package(X11 REQUIRED)
add_executable(window_tests tests/window/desktop_test.cpp tests/window/parts_test.cpp)
target_link_libraries(window_tests PRIVATE ombrax_desktop X11::X11 GTest::gmock GTest::gtest_main)
add_test(NAME Window.TakesMouseKeysAndFocus
    COMMAND ${on_xvfb} $<TARGET_FILE:window_tests> --gtest_filter=Desktop.*)
add_test(NAME Window.DrawsOnlyWhatChanged
    COMMAND ${on_xvfb} $<TARGET_FILE:window_tests> --gtest_filter=Window.*)
add_test(NAME Window.TheGameStartsAndQuits
    COMMAND ${on_xvfb} ${PROJECT_SOURCE_DIR}/tests/window/start_and_quit.sh $<TARGET_FILE:ombrax>)
add_test(NAME Window.AGameWithoutPicturesSaysSo
    COMMAND ${on_xvfb} ${PROJECT_SOURCE_DIR}/tests/window/without_assets.sh $<TARGET_FILE:ombrax>)
set_tests_properties(Window.TakesMouseKeysAndFocus Window.DrawsOnlyWhatChanged Window.TheGameStartsAndQuits Window.AGameWithoutPicturesSaysSo
    PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/window/leaks.supp"
    RESOURCE_LOCK xvfb) # two that start together may choose the same server number
if(NOT OMBRAX_SANITIZE)
    add_test(NAME Bench.RunsPacedInAWindow COMMAND ${PROJECT_SOURCE_DIR}/tools/bench/window --short)
    set_tests_properties(Bench.RunsPacedInAWindow PROPERTIES
        ENVIRONMENT "OMBRAX_BUILD=${PROJECT_BINARY_DIR}" RESOURCE_LOCK xvfb)
endif()
