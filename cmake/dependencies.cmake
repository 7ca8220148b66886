# The libraries under the platform layer, and the tools that speed up a build where they are installed.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(packages REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf openal bullet yaml-cpp sqlite3 spdlog)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::packages box2d::box2d Threads::Threads)

find_program(CCACHE ccache)
if(CCACHE)
  # The settings let it work with precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=1 ${CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
