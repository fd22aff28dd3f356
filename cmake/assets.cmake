# The bakers keep their own stamps, so they run at every build and return at once when nothing changed.

set(OMBRAX_ASSETS ${PROJECT_BINARY_DIR}/assets)

# Debian's Python packages import only under the system's own interpreter. The tests that measure sounds run it too,
# also on borrowed assets.
find_program(OMBRAX_PYTHON python3 HINTS /usr/bin REQUIRED)

if(OMBRAX_ASSETS_FROM)
    file(CREATE_LINK ${OMBRAX_ASSETS_FROM} ${OMBRAX_ASSETS} SYMBOLIC)
    add_custom_target(assets)
    return()
endif()

add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/services/pages ${OMBRAX_ASSETS}/pages)
foreach(kind pictures sounds)
    add_custom_target(bake_${kind}
        COMMAND ${OMBRAX_PYTHON} -B tools/bake/bake_${kind}.py --out ${OMBRAX_ASSETS}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Baking ${kind}")
    add_dependencies(assets bake_${kind})
endforeach()
