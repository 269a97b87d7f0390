# Language level, warnings, sanitizers and everything that keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers that leave fields at their defaults are how messages and options are written.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -pthread -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The debug preset asks Clang for line tables alone, which the error reports need to name a file and a line; GCC
    # has no -gline-tables-only, and writes the same with -g1 (cmake/DebugCompiler.cmake picks GCC without Clang).
    string(REPLACE "-gline-tables-only" "-g1" CMAKE_CXX_FLAGS_DEBUG "${CMAKE_CXX_FLAGS_DEBUG}")
    # GCC 12 reports the last three inside std::string and std::optional when optimising correct code.
    add_compile_options(-Wshadow=local -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
    # In a unity build GCC takes each source for a header of the compilation that includes it, and so warns of every
    # class there that holds a type of the file's own anonymous namespace, which is sound in a source.
    if(CMAKE_UNITY_BUILD)
        add_compile_options(-Wno-subobject-linkage)
    endif()
else()
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(QUILLET_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -fsanitize=fuzzer-no-link
                        -fno-sanitize-coverage=trace-cmp,stack-depth)
    add_link_options(${sanitizers})
endif()

# The cache takes the paths below the source folder as relative ones and does not hash the build folder, whose paths
# the objects do not hold (see -ffile-prefix-map above), so that another clone or worktree finds what this one put
# there, precompiled header included (cmake/Targets.cmake).
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The libraries never leave the build folder, so they only need to list their objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
