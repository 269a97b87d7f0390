# The libraries in use, all from Debian 12 (scripts/packages.sh installs them).

find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS json stacktrace_backtrace)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PNG REQUIRED)
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)
# The header works this definition out by itself, and has done so in the precompiled header.
set_target_properties(GTest::gtest GTest::gmock PROPERTIES INTERFACE_COMPILE_DEFINITIONS "" INTERFACE_COMPILE_OPTIONS "")

find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# Its feature-test macros are not needed by its headers, and would make the precompiled header unusable.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(art REQUIRED IMPORTED_TARGET librsvg-2.0 pangocairo fontconfig gdk-pixbuf-2.0)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(LAME mp3lame REQUIRED)
