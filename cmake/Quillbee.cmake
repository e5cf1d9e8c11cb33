# One library per subsystem folder, made of every source file in it.
function(quillbee_library name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test program per tests/ folder, made of every test_*.cpp in it.
function(quillbee_tests name)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main Qt6::Widgets)
    target_compile_definitions(${name} PRIVATE
        QUILLBEE_PROGRAM_DIR="${QUILLBEE_PROGRAM_DIR}/"
        QUILLBEE_SOURCE_DIR="${CMAKE_SOURCE_DIR}/")
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
