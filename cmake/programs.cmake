# The game, the stand-alone replay server and the development tools.

add_executable(ombrax-replay-server tools/server/main.cpp)
target_link_libraries(ombrax-replay-server PRIVATE ombrax_services)
add_dependencies(ombrax-replay-server assets)
