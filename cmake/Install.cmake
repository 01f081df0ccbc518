# `cmake --install` lays the game out under a prefix: bin/velbrin, which holds the layers' code, the modules
# it loads at run time in lib/, content in share/velbrin/content, where the executable looks for it.
include(GNUInstallDirs)

function(velbrin_module_targets out)
    set(found)
    foreach(dir IN LISTS ARGN)
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(t IN LISTS targets)
            get_target_property(kind ${t} TYPE)
            get_target_property(module ${t} VELBRIN_MODULE)
            if(kind STREQUAL "SHARED_LIBRARY" AND module)
                list(APPEND found ${t})
            endif()
        endforeach()
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        if(subdirs)
            velbrin_module_targets(more ${subdirs})
            list(APPEND found ${more})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

velbrin_module_targets(velbrin_modules engine toolkit sdk game)
install(TARGETS velbrin ${velbrin_modules}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velbrin/content)
