# The debug build's compiler, read before CMake looks for one: Clang 16, which compiles the tests in half the time, or
# GCC where Clang is not installed. A compiler named on the command line (-DCMAKE_CXX_COMPILER=...) is kept.
if(NOT CMAKE_CXX_COMPILER)
    find_program(QUILLET_DEBUG_CLANG clang++-16)
    if(QUILLET_DEBUG_CLANG)
        set(CMAKE_CXX_COMPILER ${QUILLET_DEBUG_CLANG})
    else()
        set(CMAKE_CXX_COMPILER g++)
    endif()
endif()
