# Language, warnings and tools that every target shares.

option(ZARN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZARN_FUZZ "Build the fuzz targets instead of the programs" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The build folder is laid out like an installation, so the programs find their data the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(ZARN_SHARE_DIR ${CMAKE_BINARY_DIR}/share/zarn)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(NOT CMAKE_BUILD_TYPE AND NOT ZARN_SANITIZE)
    # Quick to compile, and quick enough to play.
    add_compile_options(-O1)
endif()
if(NOT CMAKE_BUILD_TYPE)
    # Qt turns Q_ASSERT, its own included, off in any build but a Debug one. The builds that the tests use keep them,
    # so that a broken rule stops there rather than further on; only a Release build drops them.
    add_compile_options(-UQT_NO_DEBUG)
endif()

if(ZARN_SANITIZE)
    # Not optimised: optimising instrumented code takes longer than it saves in the tests.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
