# Every target of ours gets the same flags: float results must reproduce, so
# no contraction into FMA and no fast-math anywhere.
add_library(tw_options INTERFACE)
target_compile_options(tw_options INTERFACE
  -Wall -Wextra -ffp-contract=off -fno-fast-math)
target_include_directories(tw_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(tw_options INTERFACE
  TW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

if(TW_SANITIZE)
  target_compile_options(tw_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(tw_options INTERFACE -fsanitize=address,undefined)
endif()

if(TW_FUZZ)
  # Coverage for the fuzzers reaches into the libraries they drive. clang 14
  # cannot emit coroutines with coverage plus the function-type check, so
  # that one check is off here (the sanitizer preset keeps all of them).
  target_compile_options(tw_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
  target_link_options(tw_options INTERFACE -fsanitize=address,undefined)
endif()
