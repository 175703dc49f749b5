include(GoogleTest)

# Makes a static library of every source file below the current folder, linked to the libraries that follow the name.
function(vandrelo_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Makes the program <name>-tests of every source file below the current folder. CTest runs each test on its own.
function(vandrelo_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}-tests ${sources})
    target_include_directories(${name}-tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name}-tests PRIVATE ${ARGN} GTest::gmock_main)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
