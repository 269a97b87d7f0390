# quillet-tests holds every test. Each `Name.fuzz.cpp` below tests/ becomes the libFuzzer program `fuzz-Name`.

# The tests' objects are a library of their own, which waits for no program: `compile-tests` compiles them alone,
# without building the layers they link or linking them, as ./check --all does with GCC (the `tests-gcc` preset).
add_library(quillet-test-objects OBJECT)
quillet_sources(quillet-test-objects tests/engine tests/data tests/native tests/sys tests/util tests/hotupdate
                tests/game tests/tools tests/process tests/fixture)
target_include_directories(quillet-test-objects PRIVATE tests)
target_link_libraries(quillet-test-objects PUBLIC support content devserver GTest::gmock PkgConfig::httplib
                                                  PkgConfig::sdl)
add_executable(quillet-tests tests/main.cpp)
quillet_use_precompiled(quillet-tests)
target_link_libraries(quillet-tests PRIVATE quillet-test-objects)
add_custom_target(compile-tests DEPENDS $<TARGET_OBJECTS:quillet-test-objects>)
# The process tests run these programs, which must be as new as the code that the tests were built from.
add_dependencies(quillet-tests quillet quillet-content quillet-devserver)

# A fuzzer links only the layer of the folder it lies in, so that it carries the code it tests and not the whole game.
if(QUILLET_SANITIZE)
    set(fuzz_layer_engine engine)
    set(fuzz_layer_data data)
    set(fuzz_layer_native native)
    set(fuzz_layer_sys sys)
    set(fuzz_layer_util sys)
    set(fuzz_layer_hotupdate hotupdate)
    set(fuzz_layer_game support)
    file(GLOB_RECURSE fuzzers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/*.fuzz.cpp)
    foreach(source IN LISTS fuzzers)
        cmake_path(GET source STEM name)
        string(REGEX REPLACE "^tests/([^/]+)/.*" "\\1" folder ${source})
        if(NOT DEFINED fuzz_layer_${folder})
            message(FATAL_ERROR "${source}: no layer is known for fuzzers below tests/${folder}")
        endif()
        add_executable(fuzz-${name} ${source})
        target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(fuzz-${name} PRIVATE ${fuzz_layer_${folder}})
    endforeach()
endif()
