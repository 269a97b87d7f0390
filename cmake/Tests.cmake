# quillet-tests holds every test. Each `Name.fuzz.cpp` below tests/ becomes the libFuzzer program `fuzz-Name`.

add_executable(quillet-tests tests/main.cpp)
quillet_sources(quillet-tests tests/engine tests/data tests/native tests/sys tests/util tests/hotupdate tests/game
                tests/tools tests/process tests/fixture)
target_include_directories(quillet-tests PRIVATE tests)
target_link_libraries(quillet-tests PRIVATE support content devserver GTest::gmock PkgConfig::httplib PkgConfig::sdl)
# The process tests run these programs, which must be as new as the code that the tests were built from.
add_dependencies(quillet-tests quillet quillet-content quillet-devserver)

if(QUILLET_SANITIZE)
    file(GLOB_RECURSE fuzzers CONFIGURE_DEPENDS tests/*.fuzz.cpp)
    foreach(source IN LISTS fuzzers)
        cmake_path(GET source STEM name)
        add_executable(fuzz-${name} ${source})
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(fuzz-${name} PRIVATE support)
    endforeach()
endif()
