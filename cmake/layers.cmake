# One library per layer, lowest first. A layer links only what lies below it, and a source belongs to the first layer
# whose patterns match it.

function(ombrax_layer name)
    cmake_parse_arguments(LAYER "" "" "FILES;TREES;USES" ${ARGN})
    set(files "")
    set(trees "")
    if(LAYER_FILES)
        file(GLOB files CONFIGURE_DEPENDS ${LAYER_FILES})
    endif()
    if(LAYER_TREES)
        list(TRANSFORM LAYER_TREES APPEND "/*.cpp")
        file(GLOB_RECURSE trees CONFIGURE_DEPENDS ${LAYER_TREES})
    endif()
    get_property(taken GLOBAL PROPERTY OMBRAX_TAKEN_SOURCES)
    set(sources ${files} ${trees})
    list(REMOVE_ITEM sources "" ${taken})
    set_property(GLOBAL APPEND PROPERTY OMBRAX_TAKEN_SOURCES ${sources})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${LAYER_USES})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${LAYER_USES})
    endif()
endfunction()

ombrax_layer(ombrax_platform
    FILES platform/*.cpp
    USES nlohmann_json::nlohmann_json OpenSSL::Crypto PkgConfig::GUMBO)
ombrax_layer(ombrax_desktop
    TREES platform/desktop
    USES ombrax_platform PkgConfig::SDL_CORE Threads::Threads ${CMAKE_DL_LIBS})
# Opened as they are first needed (platform/desktop/library.hpp), so only their headers are used here.
target_include_directories(ombrax_desktop PRIVATE
    ${CURL_INCLUDE_DIRS} ${SDL_IMAGE_INCLUDE_DIRS} ${SDL_TTF_INCLUDE_DIRS} ${SDL_MIXER_INCLUDE_DIRS} ${VORBIS_INCLUDE_DIRS})
ombrax_layer(ombrax_headless
    TREES platform/headless
    USES ombrax_desktop PkgConfig::VORBIS)
ombrax_layer(ombrax_services
    TREES services
    USES ombrax_platform PkgConfig::MICROHTTPD PkgConfig::SQLITE Threads::Threads)

# Modules that no screen reaches. They lie among the game's, so they claim their sources first; only tests and tools
# link them.
ombrax_layer(ombrax_unloaded
    FILES
        lib/util/dateutil.cpp
        lib/flash/as3*.cpp
        lib/net/iepg.cpp
        lib/net/tospeak.cpp
        lib/tarvel/base/controller_closure.cpp
        lib/tarvel/base/display/powerguage.cpp
        lib/tarvel/base/ui/flickui_20121221.cpp
        lib/tarvel/enemy/canon_battleship4.cpp
        lib/tarvel/enemy/zako_jumper1_refrectbackup.cpp
        lib/tarvel/myship/forcefield_ss.cpp
        lib/tarvel/myship/mycapsule.cpp
        lib/tarvel/myship/myoptionnormal.cpp
        lib/tarvel/myshot/doublenormal.cpp
        lib/tarvel/myshot/lasernormal.cpp
        lib/tarvel/myshot/lasertwin.cpp
        lib/tarvel/myshot/normalshot.cpp
        lib/tarvel/stage/stage1/sequence1_1_old.cpp
        lib/tarvel/stage/stage3/_main.cpp
    TREES lib/social lib/tarvel/mymissile lib/tarvel/stage/debug
    USES ombrax_content)

ombrax_layer(ombrax_foundation
    TREES lib/util lib/flash lib/control lib/net lib/tarvel/event lib/tarvel/type lib/tarvel/sound
    USES ombrax_platform)
ombrax_layer(ombrax_world
    FILES
        lib/tarvel/base/difficulty_table.cpp
        lib/tarvel/base/gameobject.cpp
        lib/tarvel/base/hitsquareshape.cpp
        lib/tarvel/base/status.cpp
    USES ombrax_foundation)
ombrax_layer(ombrax_base
    TREES lib/tarvel/base
    USES ombrax_world)
ombrax_layer(ombrax_objects
    TREES
        lib/tarvel/myship lib/tarvel/myshot lib/tarvel/gunbitshot lib/tarvel/effect lib/tarvel/wall lib/tarvel/stage
        lib/tarvel/enemy lib/tarvel/duplicater lib/tarvel/bigenemy lib/tarvel/registry
    USES ombrax_world)
ombrax_layer(ombrax_content
    FILES lib/*.cpp
    TREES lib/tarvel/content
    USES ombrax_base ombrax_objects)
