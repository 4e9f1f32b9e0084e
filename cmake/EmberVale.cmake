# Shared compile settings for every Ember Vale target.

add_library(ev_options INTERFACE)
target_compile_options(ev_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wno-unused-parameter
  -ffp-contract=off
  # Lets ccache reuse objects built with the precompiled header.
  "SHELL:-Xclang -fno-pch-timestamp")
target_compile_definitions(ev_options INTERFACE
  EV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  EV_VERSION="${PROJECT_VERSION}")

if(EV_SANITIZE)
  target_compile_options(ev_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(ev_options INTERFACE -fsanitize=address,undefined)
endif()

# Coverage for libFuzzer in every object, so the fuzz targets see into the code they call.
if(EV_FUZZ)
  target_compile_options(ev_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

find_program(EV_MOLD mold)
if(EV_MOLD)
  target_link_options(ev_options INTERFACE -fuse-ld=mold)
endif()

# Collects every source below DIR, so that adding a file needs no edit here.
function(ev_glob_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every program of a sanitized build carries the project's sanitizer settings.
function(ev_sanitizer_options target)
  if(EV_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
  endif()
endfunction()
