# `cmake --install` lays the game out under a prefix: bin/velbrin, its shared layers in lib/, content in
# share/velbrin/content, where the executable looks for it.
include(GNUInstallDirs)

function(velbrin_shared_targets out)
    set(found)
    foreach(dir IN LISTS ARGN)
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(t IN LISTS targets)
            get_target_property(kind ${t} TYPE)
            if(kind STREQUAL "SHARED_LIBRARY")
                list(APPEND found ${t})
            endif()
        endforeach()
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        if(subdirs)
            velbrin_shared_targets(more ${subdirs})
            list(APPEND found ${more})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

velbrin_shared_targets(velbrin_libraries engine toolkit sdk game)
install(TARGETS velbrin ${velbrin_libraries}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velbrin/content)
