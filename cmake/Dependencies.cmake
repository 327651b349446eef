# Debian packages, installed by scripts/install-deps.
find_package(GTest REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(simdjson REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
# cpp-httplib, for the runner's stand-in game server and the tests' loopback
# servers; Debian builds it as a library whose feature macros must match, so
# take its flags from pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
# The window, its input and the audio device.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
if(TW_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
# Bullet's config file gives paths relative to its root; we want the float32
# build. Only engine/physics/detail and the physics benchmarks see it.
find_package(Bullet REQUIRED CONFIG)
add_library(tw_bullet INTERFACE)
target_include_directories(tw_bullet SYSTEM INTERFACE ${BULLET_ROOT_DIR}/${BULLET_INCLUDE_DIR})
target_link_libraries(tw_bullet INTERFACE BulletDynamics BulletCollision LinearMath)
# Captures: Mesa's offscreen OpenGL draws, stb reads and writes PNGs and
# rasterises glyphs (header-only; its code is compiled in engine/render/detail).
find_path(OSMESA_INCLUDE_DIR GL/osmesa.h REQUIRED)
find_library(OSMESA_LIBRARY OSMesa REQUIRED)
find_path(STB_INCLUDE_DIR stb/stb_image.h REQUIRED)
add_library(tw_osmesa INTERFACE)
target_include_directories(tw_osmesa SYSTEM INTERFACE ${OSMESA_INCLUDE_DIR} ${STB_INCLUDE_DIR})
target_link_libraries(tw_osmesa INTERFACE ${OSMESA_LIBRARY})
# The fonts labels draw with, from fonts-dejavu-core and fonts-vlgothic.
find_file(TW_FONT_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
find_file(TW_FONT_JAPANESE VL-Gothic-Regular.ttf PATHS /usr/share/fonts/truetype/vlgothic REQUIRED NO_DEFAULT_PATH)
