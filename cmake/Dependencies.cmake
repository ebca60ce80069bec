# Third-party libraries, all from Debian 12 packages (installed by scripts/setup).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

# Debian's Bullet CMake config is broken; the FindBullet module works.
find_package(Bullet REQUIRED)
if(NOT TARGET vantrel::bullet)
  add_library(vantrel_bullet INTERFACE)
  add_library(vantrel::bullet ALIAS vantrel_bullet)
  target_include_directories(vantrel_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(vantrel_bullet INTERFACE ${BULLET_LIBRARIES})
endif()

# stb ships only a pkg-config file; libstb already holds the implementations.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
