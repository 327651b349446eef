# Debian packages, installed by scripts/install-deps.
find_package(GTest REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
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
