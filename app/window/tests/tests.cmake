# The window's, the renderer's and the sound mixer's tests: their parts on their own, and plays
# of the real window under a virtual display (skipped, with the reason, where
# none can start).
file(GLOB WINDOW_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/window/tests/*_test.cpp
     ${CMAKE_SOURCE_DIR}/app/render/tests/*_test.cpp ${CMAKE_SOURCE_DIR}/app/sound/tests/*_test.cpp)
list(FILTER WINDOW_TEST_SOURCES EXCLUDE REGEX "_play_test\\.cpp$")
add_executable(window_tests ${WINDOW_TEST_SOURCES})
target_link_libraries(window_tests PRIVATE ${QUARNEL_LAYERS} GTest::gtest GTest::gtest_main ZLIB::ZLIB)
target_compile_definitions(window_tests PRIVATE QUARNEL_TEST_DATA="${CMAKE_SOURCE_DIR}/app/tests/data")
quarnel_test_program(window_tests)
gtest_discover_tests(window_tests DISCOVERY_TIMEOUT 60)

# NAME_play_test.cpp plays `quarnel window` under Xvfb; its screenshots stay
# in build/NAME-shots.
function(add_window_play_test name)
  add_executable(${name}_play_test ${CMAKE_SOURCE_DIR}/app/window/tests/${name}_play_test.cpp)
  target_link_libraries(${name}_play_test PRIVATE ${QUARNEL_LAYERS} GTest::gtest GTest::gtest_main ZLIB::ZLIB)
  target_compile_definitions(${name}_play_test PRIVATE
    QUARNEL_TEST_DATA="${CMAKE_SOURCE_DIR}/app/tests/data"
    QUARNEL_CONTENT="${CMAKE_SOURCE_DIR}/content"
    QUARNEL_BINARY="$<TARGET_FILE:quarnel>"
    WINDOW_SHOTS_DIR="${CMAKE_BINARY_DIR}/${name}-shots")
  add_dependencies(${name}_play_test quarnel)
  add_test(NAME ${name}_play
    COMMAND ${CMAKE_SOURCE_DIR}/app/window/tests/under_virtual_display $<TARGET_FILE:${name}_play_test>)
  set_tests_properties(${name}_play PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
  if(QUARNEL_SANITIZE)
    # The display's own libraries (D-Bus, and the software GL driver, unloaded
    # at exit so its frames have no name) keep allocations to the end. Memory
    # errors are still checked here, and leaks of ours by every other test.
    set_tests_properties(${name}_play PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endfunction()
add_window_play_test(window)
add_window_play_test(city)
add_window_play_test(record)
add_window_play_test(views)
add_window_play_test(ads)
add_window_play_test(picture)
