# The game, the stand-alone replay server and the development tools.

# The replay server plays uploads back on the headless twin.
ombrax_layer(ombrax_launch
    FILES launch.cpp playback.cpp
    USES ombrax_content ombrax_services ombrax_headless)
target_compile_definitions(ombrax_launch PRIVATE
    OMBRAX_TRIAL=$<BOOL:${OMBRAX_TRIAL}> OMBRAX_DEBUG_MODE=$<BOOL:${OMBRAX_DEBUG_MODE}>)

add_executable(ombrax main.cpp)
target_link_libraries(ombrax PRIVATE ombrax_launch ombrax_desktop)
add_dependencies(ombrax assets)

add_executable(ombrax-replay-server tools/server/main.cpp)
target_link_libraries(ombrax-replay-server PRIVATE ombrax_launch)
add_dependencies(ombrax-replay-server assets)

if(NOT OMBRAX_TESTS)
    return()
endif()

file(GLOB drive_sources CONFIGURE_DEPENDS tools/drive/*.cpp)
list(FILTER drive_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(ombrax_drive STATIC ${drive_sources})
target_link_libraries(ombrax_drive PUBLIC ombrax_launch ombrax_headless ombrax_unloaded)

add_executable(ombrax-drive tools/drive/main.cpp)
target_link_libraries(ombrax-drive PRIVATE ombrax_drive)
add_dependencies(ombrax-drive assets)

add_executable(ombrax-pilot tools/pilot/main.cpp)
target_link_libraries(ombrax-pilot PRIVATE ombrax_drive)
add_dependencies(ombrax-pilot assets)

add_executable(ombrax-monkey tools/monkey/main.cpp)
target_link_libraries(ombrax-monkey PRIVATE ombrax_drive)
add_dependencies(ombrax-monkey assets)

# The two windows that the benchmark compares are programs of their own, so that each loads only its own libraries.
add_executable(ombrax-bench-bare tools/bench/barewindow.cpp)
target_link_libraries(ombrax-bench-bare PRIVATE PkgConfig::SDL_CORE)
add_executable(ombrax-bench-game tools/bench/gamewindow.cpp)
target_link_libraries(ombrax-bench-game PRIVATE ombrax_launch ombrax_desktop PkgConfig::HTTPLIB)

add_executable(ombrax-capture-mix tools/capture/main.cpp)
target_link_libraries(ombrax-capture-mix PRIVATE ombrax_launch ombrax_desktop PkgConfig::SDL_MIXER)
add_dependencies(ombrax-capture-mix assets)

add_executable(ombrax-bench tools/bench/main.cpp)
target_link_libraries(ombrax-bench PRIVATE ombrax_drive)
target_compile_definitions(ombrax-bench PRIVATE OMBRAX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Names the functions in the trace that a crash prints.
set_target_properties(ombrax-bench PROPERTIES ENABLE_EXPORTS ON)
add_dependencies(ombrax-bench ombrax-bench-bare ombrax-bench-game assets)

if(OMBRAX_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(ombrax-fuzz tools/fuzz/main.cpp)
    target_link_libraries(ombrax-fuzz PRIVATE ombrax_drive -fsanitize=fuzzer)
    add_dependencies(ombrax-fuzz assets)
    # Only the readers of outside bytes report their coverage, so that the game itself stays quick.
    file(GLOB readers
        tools/fuzz/main.cpp services/*.cpp platform/html*.cpp platform/jsonstream.cpp platform/textwrap.cpp platform/utf8.cpp
        lib/util/userdata.cpp lib/tarvel/base/replayrecord.cpp lib/tarvel/content/replaylisting.cpp)
    set_source_files_properties(${readers} PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
endif()
