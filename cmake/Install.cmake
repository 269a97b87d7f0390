# What `cmake --install` lays out: the programs in bin/, and beside them in share/quillet/ the built content and the
# tables and layouts that the game reads as it runs. The programs find share/quillet/ from their own place, so the
# installed tree may be moved anywhere. The content is built by the `res` target, so install after a build.

include(GNUInstallDirs)

set(QUILLET_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/quillet)

foreach(program IN ITEMS quillet quillet-devserver)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

# The content tool's bookkeeping stays behind.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/res/ DESTINATION ${QUILLET_SHARE_DIR}/res PATTERN .* EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/data/ DESTINATION ${QUILLET_SHARE_DIR}/src/data
        FILES_MATCHING PATTERN *.json)
