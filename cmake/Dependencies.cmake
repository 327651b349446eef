# Debian packages, installed by scripts/install-deps.
find_package(GTest REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
if(TW_BENCH)
  find_package(benchmark REQUIRED)
endif()
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
