# The game as a core and its features. The core's folders stand in one order, from the bottom (the network, the kit of
# controllers and views) to the top (the main screen): each is a target of its own that sees the folders below it and
# none above. Every other folder of src/game is a feature, a target of its own, that names in a file `USES` beside its
# sources the features whose headers it includes. Each target compiles against an include root that holds links to
# exactly the folders it may see, so an include of a folder that it may not see does not compile:
#
#   a core folder    the core's folders up to its own, and the files directly in src/game but those of the game
#   a feature        the whole core, its own folder and the folders that its USES names
#   the game         everything: the files directly in src/game that put the game together (`Startup`)
#
# Before any of them compiles, scripts/check-includes reads every include of the tree, those of src/game among them,
# and stops the build at one that breaks these rules, with the rule and the way around it (`includes`,
# cmake/Targets.cmake).
#
# The features' uses must form no cycle, so that each can be read, built and tested above those it uses. The core's
# folders and the features are object libraries, which the game's one archive gathers: the programs link as many
# objects as they did before the game was parted.

# Links `folders` (names below `root`) and `files` (paths below `root`) into `include_root`/game/.
function(quillet_game_root include_root root folders files)
    file(REMOVE_RECURSE ${include_root})
    file(MAKE_DIRECTORY ${include_root}/game)
    foreach(entry IN LISTS folders files)
        if(entry STREQUAL "")
            continue()
        endif()
        file(CREATE_LINK ${root}/${entry} ${include_root}/game/${entry} SYMBOLIC)
    endforeach()
endfunction()

# Makes `game-<folder>`, the object library of the folder `folder` of `root` (named `path` from the source tree), that
# sees `visible` (folders) and `files` through an include root of its own below `roots`.
function(quillet_game_part path root roots folder visible files)
    set(target game-${folder})
    add_library(${target} OBJECT)
    quillet_sources(${target} ${path}/${folder})
    quillet_game_root(${roots}/${folder} ${root} "${visible}" "${files}")
    target_include_directories(${target} PRIVATE ${roots}/${folder})
    target_link_libraries(${target} PUBLIC game-core)
endfunction()

# Reads the features that `feature` declares it uses, checked against the features that exist.
function(quillet_feature_uses root feature features out)
    set(uses_file ${root}/${feature}/USES)
    if(NOT EXISTS ${uses_file})
        message(FATAL_ERROR "src/game/${feature} needs a file USES that names the features it includes (or none)")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${uses_file})
    file(STRINGS ${uses_file} lines)
    set(uses "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(REGEX MATCHALL "[^ \t]+" names "${line}")
        foreach(name IN LISTS names)
            if(NOT name IN_LIST features)
                message(FATAL_ERROR "src/game/${feature}/USES: ${name} is not a feature")
            endif()
            if(name STREQUAL feature)
                message(FATAL_ERROR "src/game/${feature}/USES: a feature does not name itself")
            endif()
            list(APPEND uses ${name})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES uses)
    set(${out} ${uses} PARENT_SCOPE)
endfunction()

# Fails when the uses of `feature` lead back to a feature on the `path` that led to it, naming the features of the
# cycle and not those of the road into it.
function(quillet_feature_visit feature path)
    if(feature IN_LIST path)
        list(FIND path ${feature} start)
        list(SUBLIST path ${start} -1 cycle)
        list(APPEND cycle ${feature})
        list(JOIN cycle " -> " cycle)
        message(FATAL_ERROR "The features' uses form a cycle: ${cycle}")
    endif()
    get_property(done GLOBAL PROPERTY quillet_feature_acyclic_${feature})
    if(done)
        return()
    endif()
    list(APPEND path ${feature})
    get_property(uses GLOBAL PROPERTY quillet_feature_uses_${feature})
    foreach(use IN LISTS uses)
        quillet_feature_visit(${use} "${path}")
    endforeach()
    set_property(GLOBAL PROPERTY quillet_feature_acyclic_${feature} ON)
endfunction()

# quillet_game(FOLDER src/game ABOVE layer CORE folders... GAME files...)
# CORE names the core's folders from the bottom up. GAME names the files directly in FOLDER that put the game together;
# the others there belong to the core.
function(quillet_game)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "FOLDER" "ABOVE;CORE;GAME")
    set(root ${CMAKE_SOURCE_DIR}/${arg_FOLDER})
    set(roots ${CMAKE_BINARY_DIR}/game)

    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
    set(features "")
    set(core_files "")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${root}/${entry})
            if(NOT entry IN_LIST arg_CORE)
                list(APPEND features ${entry})
            endif()
        elseif(NOT entry IN_LIST arg_GAME)
            list(APPEND core_files ${entry})
        endif()
    endforeach()
    list(SORT features)

    foreach(feature IN LISTS features)
        quillet_feature_uses(${root} ${feature} "${features}" uses)
        set_property(GLOBAL PROPERTY quillet_feature_uses_${feature} ${uses})
    endforeach()
    foreach(feature IN LISTS features)
        quillet_feature_visit(${feature} "")
    endforeach()

    # The core, one folder above another. `game-core` carries what every folder of it needs.
    add_library(game-core INTERFACE)
    target_link_libraries(game-core INTERFACE fmt::fmt ${arg_ABOVE})
    if(core_files MATCHES "\\.cpp")
        message(FATAL_ERROR "${arg_FOLDER}: the files directly in it that belong to the core are headers")
    endif()
    set(below "")
    set(core_targets "")
    foreach(folder IN LISTS arg_CORE)
        if(NOT IS_DIRECTORY ${root}/${folder})
            message(FATAL_ERROR "${arg_FOLDER}/${folder}: no such folder of the core")
        endif()
        list(APPEND below ${folder})
        quillet_game_part(${arg_FOLDER} ${root} ${roots} ${folder} "${below}" "${core_files}")
        list(APPEND core_targets game-${folder})
    endforeach()

    # The features.
    set(feature_targets "")
    foreach(feature IN LISTS features)
        get_property(uses GLOBAL PROPERTY quillet_feature_uses_${feature})
        quillet_game_part(${arg_FOLDER} ${root} ${roots} ${feature} "${arg_CORE};${feature};${uses}" "${core_files}")
        list(APPEND feature_targets game-${feature})
    endforeach()

    # The game, which sees and links everything; the tests see the game through it.
    add_library(game STATIC)
    set(game_sources ${arg_GAME})
    list(FILTER game_sources INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM game_sources PREPEND ${root}/)
    target_sources(game PRIVATE ${game_sources})
    add_dependencies(game includes)
    quillet_use_precompiled(game)
    quillet_game_root(${roots}/all ${root} "${entries}" "")
    target_include_directories(game PUBLIC ${roots}/all)
    target_link_libraries(game PUBLIC fmt::fmt game-core ${core_targets} ${feature_targets})
    target_link_options(game INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:game>,--no-whole-archive")
endfunction()
