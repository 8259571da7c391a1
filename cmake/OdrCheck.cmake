# Two different definitions of one name linked into one program (two structs
# of the same name in two libraries, say) compile and link without a word,
# and the compiler may then give one's inline members to the other. GCC sees
# them when it links whole-program bytecode: every library of the project
# goes, whole, into one program built with link-time optimisation, where
# -Werror=odr makes each such name a failed link.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "MIVEL_ODR_CHECK needs GCC, whose link-time optimiser reports -Wodr")
endif()

# Every static library the project's folders define, found rather than
# listed, so that a new one is checked too.
function(mivel_collect_static_libraries folder out)
    set(found "")
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        mivel_collect_static_libraries(${subfolder} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

mivel_collect_static_libraries(${PROJECT_SOURCE_DIR} mivel_static_libraries)
add_executable(mivel_odr_check ${CMAKE_CURRENT_LIST_DIR}/odr/OdrCheckMain.cpp)
# Whole, so that every object is linked, not only those main() would need;
# then as usual, for what each library itself links.
set(whole_archives "")
foreach(library IN LISTS mivel_static_libraries)
    list(APPEND whole_archives "$<TARGET_FILE:${library}>")
endforeach()
target_link_libraries(mivel_odr_check PRIVATE
    -Wl,--whole-archive ${whole_archives} -Wl,--no-whole-archive ${mivel_static_libraries})
