# The window's tests: its parts on their own, and a play of the real window
# under a virtual display (skipped, with the reason, where none can start).
file(GLOB WINDOW_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/window/tests/*_test.cpp)
list(FILTER WINDOW_TEST_SOURCES EXCLUDE REGEX "/window_play_test\\.cpp$")
add_executable(window_tests ${WINDOW_TEST_SOURCES})
target_link_libraries(window_tests PRIVATE ${QUARNEL_LAYERS} GTest::gtest GTest::gtest_main)
target_compile_definitions(window_tests PRIVATE QUARNEL_TEST_DATA="${CMAKE_SOURCE_DIR}/app/tests/data")
gtest_discover_tests(window_tests DISCOVERY_TIMEOUT 60)

add_executable(window_play_test ${CMAKE_SOURCE_DIR}/app/window/tests/window_play_test.cpp)
target_link_libraries(window_play_test PRIVATE ${QUARNEL_LAYERS} GTest::gtest GTest::gtest_main)
target_compile_definitions(window_play_test PRIVATE
  QUARNEL_TEST_DATA="${CMAKE_SOURCE_DIR}/app/tests/data"
  QUARNEL_BINARY="$<TARGET_FILE:quarnel>"
  WINDOW_SHOTS_DIR="${CMAKE_BINARY_DIR}/window-shots")
add_dependencies(window_play_test quarnel)
add_test(NAME window_play
  COMMAND ${CMAKE_SOURCE_DIR}/app/window/tests/under_virtual_display $<TARGET_FILE:window_play_test>)
set_tests_properties(window_play PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
if(QUARNEL_SANITIZE)
  # The display's own libraries (D-Bus, and the software GL driver, unloaded at
  # exit so its frames have no name) keep allocations to the end. Memory errors
  # are still checked here, and leaks of ours by every other test.
  set_tests_properties(window_play PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
