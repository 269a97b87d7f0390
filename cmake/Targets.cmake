# How folders become targets. Sources are found by pattern, so a new file needs no edit here.

# One precompiled header of library headers, built once and shared by every target.
set(quillet_precompiled_headers
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <boost/describe/class.hpp> <boost/describe/members.hpp> <fmt/format.h>)
if(QUILLET_TESTS)
    list(APPEND quillet_precompiled_headers <gmock/gmock.h>)
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")

# With Clang the header is precompiled by a rule of our own, so that the compiler cache serves every clone and
# worktree: the header is read from standard input in the root folder, so that the result names no folder of the
# build and is the same file in each, where CMake's own names the build folder's absolute paths and makes every
# object that uses it miss the cache in another folder. `extra` is added to the options of the objects that use it.
function(quillet_precompile name extra)
    set(pch ${CMAKE_BINARY_DIR}/${name}.pch)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    get_directory_property(options COMPILE_OPTIONS)
    foreach(option IN LISTS options)
        if(option MATCHES "^SHELL:(.*)")
            separate_arguments(option UNIX_COMMAND "${CMAKE_MATCH_1}")
        endif()
        list(APPEND flags ${option})
    endforeach()
    get_target_property(defines fmt::fmt INTERFACE_COMPILE_DEFINITIONS)
    list(TRANSFORM defines PREPEND -D)
    list(TRANSFORM quillet_precompiled_headers REPLACE "(.+)" "#include \\1\n" OUTPUT_VARIABLE lines)
    string(JOIN "" lines ${lines})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.h CONTENT "${lines}")
    add_custom_command(
        OUTPUT ${pch}
        COMMAND ${CMAKE_CXX_COMPILER} ${defines} ${flags} ${extra} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION}
                -fpch-instantiate-templates -Xclang -emit-pch -x c++-header -MD -MF ${pch}.d -MT ${pch}
                -o ${pch} - < ${CMAKE_BINARY_DIR}/${name}.h
        DEPENDS ${CMAKE_BINARY_DIR}/${name}.h
        DEPFILE ${pch}.d
        WORKING_DIRECTORY /
        COMMENT "Precompiling the library headers"
        VERBATIM)
    add_custom_target(${name} DEPENDS ${pch})
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    quillet_precompile(precompiled "")
else()
    add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled PUBLIC fmt::fmt)
    target_precompile_headers(precompiled PRIVATE ${quillet_precompiled_headers})
endif()

# Gives `target` the precompiled header `name` (`precompiled` unless another is named).
function(quillet_use_precompiled target)
    set(name precompiled)
    if(ARGC GREATER 1)
        set(name ${ARGV1})
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set_property(TARGET ${target} PROPERTY QUILLET_PRECOMPILED ${CMAKE_BINARY_DIR}/${name}.pch)
        target_compile_options(${target} PRIVATE
            "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:DISABLE_PRECOMPILE_HEADERS>>>:-include-pch;$<TARGET_PROPERTY:QUILLET_PRECOMPILED>>")
        add_dependencies(${target} ${name})
    else()
        target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/precompiled.cpp)
        set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM ${name})
    endif()
endfunction()

# Compiles the layers named at -O1. They need a precompiled header of their own, as one precompiled at another level
# of optimisation cannot be used.
function(quillet_optimise)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        quillet_precompile(precompiled-optimised -O1)
    else()
        add_library(precompiled-optimised OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
        target_link_libraries(precompiled-optimised PUBLIC fmt::fmt)
        target_compile_options(precompiled-optimised PRIVATE -O1)
        target_precompile_headers(precompiled-optimised PRIVATE ${quillet_precompiled_headers})
    endif()
    foreach(layer IN LISTS ARGN)
        target_compile_options(${layer} PRIVATE -O1)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            set_property(TARGET ${layer} PROPERTY QUILLET_PRECOMPILED ${CMAKE_BINARY_DIR}/precompiled-optimised.pch)
            add_dependencies(${layer} precompiled-optimised)
        else()
            set_property(TARGET ${layer} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM precompiled-optimised)
        endif()
    endforeach()
endfunction()

# Makes `includes`, which every target of sources waits for: it runs scripts/check-includes whenever a source or a
# header below `trees`, a USES file of the game, the lists of the layers and the tests or the check itself has
# changed, and so stops any build at an include that breaks a rule, with the rule and the way around it, before the
# compiler finds the include or fails to (a header that only another layer includes, or one found beside its
# includer, would get through).
function(quillet_includes)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE trees)
    list(TRANSFORM trees APPEND "/*.h" OUTPUT_VARIABLE headers)
    list(TRANSFORM trees APPEND "/*.cpp" OUTPUT_VARIABLE sources)
    file(GLOB_RECURSE checked CONFIGURE_DEPENDS ${headers} ${sources})
    file(GLOB uses CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/game/*/USES)
    set(script ${CMAKE_SOURCE_DIR}/scripts/check-includes)
    set(stamp ${CMAKE_BINARY_DIR}/includes.checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${checked} ${uses} ${script} ${CMAKE_SOURCE_DIR}/CMakeLists.txt ${CMAKE_SOURCE_DIR}/cmake/Tests.cmake
        COMMENT "Checking the includes"
        VERBATIM)
    add_custom_target(includes DEPENDS ${stamp})
endfunction()

# Gives `target` every source below `folders`, and the precompiled header, once the includes are checked.
function(quillet_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "(/main|\\.fuzz)\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    quillet_use_precompiled(${target})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    quillet_unity_groups(${target} ${sources})
    add_dependencies(${target} includes)
endfunction()

# In a unity build (CMAKE_UNITY_BUILD, which the CI's presets set), compiles the sources of one part together, a few
# to a compilation: a part is a folder three levels deep (`src/game/bag`, with the folders below it), and its sources
# are taken in the order of their paths, QUILLET_UNITY_SIZE at a time. A file added to a part moves only the files of
# that part into other compilations, so file-local names need only differ within a part.
set(QUILLET_UNITY_SIZE 8 CACHE STRING "How many sources of one folder a unity build compiles together")
function(quillet_unity_groups target)
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(skip)
            continue()
        endif()
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
        cmake_path(GET folder PARENT_PATH folder)
        string(REGEX MATCH "^[^/]+(/[^/]+)?(/[^/]+)?" part ${folder})
        string(MAKE_C_IDENTIFIER ${part} part)
        math(EXPR index "0${count_${part}}")
        math(EXPR count_${part} "${index} + 1")
        math(EXPR batch "${index} / ${QUILLET_UNITY_SIZE}")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${part}_${batch})
    endforeach()
endfunction()

# A library made of FOLDERS that sees its own headers and those of the layers it is ABOVE, and no others: its include
# path holds links to exactly these folders, so including a higher layer does not compile.
function(quillet_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;ABOVE;USES")
    add_library(${name} STATIC)
    quillet_sources(${name} ${arg_FOLDERS})

    set(include_root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include_root})
    foreach(folder IN LISTS arg_FOLDERS)
        cmake_path(GET folder FILENAME folder_name)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${include_root}/${folder_name} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_ABOVE} PRIVATE ${arg_USES})

    # Features, tables and messages announce themselves from their own files, which nothing else refers to.
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
endfunction()

# A program made of one `main.cpp` and the layers named after it.
function(quillet_program name main)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${main})
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
    endif()
endfunction()

# Gives `target` one generated source for each header of `folder`, which registers the messages declared there.
function(quillet_messages target folder)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${folder}/*.h)
    foreach(header IN LISTS headers)
        cmake_path(GET header STEM name)
        set(source ${CMAKE_BINARY_DIR}/messages/${name}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"data/wire/Enlist.h\"\n#include \"${header}\"\n")
        target_sources(${target} PRIVATE ${source})
        list(APPEND sources ${source})
    endforeach()
    quillet_unity_groups(${target} ${sources})
endfunction()
