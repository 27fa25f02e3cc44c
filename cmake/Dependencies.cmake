# Every outside library the runtime is built on, gathered in one interface target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(DEPS REQUIRED IMPORTED_TARGET
  sdl2 SDL2_ttf SDL2_image SDL2_mixer libzip pugixml libcurl libsodium)
pkg_check_modules(LIBSECRET IMPORTED_TARGET libsecret-1)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)

add_library(velmarch_deps INTERFACE)
target_link_libraries(velmarch_deps INTERFACE PkgConfig::DEPS nlohmann_json::nlohmann_json Threads::Threads)
if(LIBSECRET_FOUND)
  target_link_libraries(velmarch_deps INTERFACE PkgConfig::LIBSECRET)
  target_compile_definitions(velmarch_deps INTERFACE VELMARCH_HAVE_LIBSECRET=1)
endif()
