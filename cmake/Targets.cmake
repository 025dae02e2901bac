# lumvex_library(<folder> SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the static library of one folder under src/. Its headers are included as "<folder>/name.h", through an include
# directory that holds nothing but a link to the folder. So only a target that links the library can see them, and an
# include against the layering fails to compile. MuPDF's headers lie where every compiler looks, so a folder that does
# not link pdf finds stand-ins there first, which stop the build.
function(lumvex_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
    set(headers ${PROJECT_BINARY_DIR}/headers/${folder})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${headers}/${folder} SYMBOLIC)

    add_library(${folder} STATIC ${arg_SOURCES})
    target_include_directories(${folder} PUBLIC ${headers})
    target_link_libraries(${folder} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(NOT pdf IN_LIST arg_PUBLIC AND NOT pdf IN_LIST arg_PRIVATE AND NOT folder STREQUAL pdf)
        target_include_directories(${folder} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/no-mupdf)
    endif()
endfunction()

# lumvex_test(<folder> SOURCES <file>... [LIBRARIES <library>...])
#
# Makes the test program <folder>_test. CTest runs each of its cases in a process of its own, as "<folder>.Suite.Case".
function(lumvex_test folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${folder}_test ${arg_SOURCES})
    target_link_libraries(${folder}_test PRIVATE ${folder} support GTest::gmock_main ${arg_LIBRARIES})
    gtest_discover_tests(${folder}_test TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()
